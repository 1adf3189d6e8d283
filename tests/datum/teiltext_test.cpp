/*
 * Checks three helpers that cut pieces out of a text: a range of positions, a number of characters
 * from the right, and the text without its outer blanks. None of the cases is an error; positions
 * and counts beyond the text give what is there, or an empty text.
 */
#include "datum/teiltext.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr int int_min = std::numeric_limits<int>::min();
constexpr int int_max = std::numeric_limits<int>::max();

TEST(Teiltext, Ausschnitt) {
    struct Fall {
        const char* fall;
        const char* text;
        int von, bis;
        const char* erwartet;
    };
    // Positions count from 1 and both ends belong to the piece: 7 to 10 of 05.01.2001 is 2001. A
    // start below 1 counts as 1. With the extreme positions, bis - von would overflow an int, so
    // they have to be limited before any length is worked out.
    const Fall faelle[] = {
        {"year of a date text", "05.01.2001", 7, 10, "2001"},
        {"single character", "05.01.2001", 3, 3, "."},
        {"end beyond the text", "05.01.2001", 7, 20, "2001"},
        {"start beyond the text", "05.01.2001", 11, 20, ""},
        {"start zero", "05.01.2001", 0, 2, "05"},
        {"negative start", "05.01.2001", -5, 2, "05"},
        {"start after end", "05.01.2001", 5, 4, ""},
        {"empty text", "", 1, 5, ""},
        {"extreme positions", "abc", int_min, int_max, "abc"},
        {"negative end", "abc", int_min, -1, ""},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(ausschnitt(f.text, f.von, f.bis), f.erwartet) << f.fall;
    }
}

TEST(Teiltext, Rechts) {
    // A count above the length gives the whole text, zero or a negative one gives nothing.
    EXPECT_EQ(rechts("05.01.2001", 4), "2001");
    EXPECT_EQ(rechts("05.01.2001", 20), "05.01.2001");
    EXPECT_EQ(rechts("05.01.2001", 0), "");
    EXPECT_EQ(rechts("05.01.2001", -3), "");
    EXPECT_EQ(rechts("", 3), "");
    EXPECT_EQ(rechts("abc", int_max), "abc");
}

TEST(Teiltext, OhneRandblanks) {
    EXPECT_EQ(ohne_randblanks("  05.01.2001  "), "05.01.2001");
    EXPECT_EQ(ohne_randblanks(" 5"), "5");
    // Blanks between other characters stay.
    EXPECT_EQ(ohne_randblanks("a b"), "a b");
    EXPECT_EQ(ohne_randblanks("   "), "");
    EXPECT_EQ(ohne_randblanks(""), "");
}

}  // namespace
