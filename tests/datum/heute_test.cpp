/*
 * Checks where the current day comes from and how loose date parts are moved into the range.
 * heute_festlegen sets a day that heute then returns, and std::nullopt hands the answer back to
 * the clock. The fixed day outlives the call that set it, so the fixture clears it after each of
 * its tests.
 */
#include "datum/heute.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

class Heute : public ::testing::Test {
protected:
    // Runs even when an assertion fails, so no fixed day leaks into a later test.
    void TearDown() override { heute_festlegen(std::nullopt); }
};

TEST_F(Heute, FestgelegterTag) {
    const Datum tag = *Datum::aus_teilen(2001, 1, 5);
    heute_festlegen(tag);
    EXPECT_EQ(heute(), tag);
    heute_festlegen(Datum::letzter());
    EXPECT_EQ(heute(), Datum::letzter());
}

TEST_F(Heute, OhneFestlegungDieUhr) {
    // A day far from the real one, so that a setting that was not cleared breaks the comparison
    // below.
    heute_festlegen(*Datum::aus_teilen(100, 1, 1));
    heute_festlegen(std::nullopt);
    // Local and UTC dates differ by at most one day.
    const auto utc = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
    const auto abstand = heute().tageszahl() - utc.time_since_epoch().count();
    EXPECT_LE(abstand, 1);
    EXPECT_GE(abstand, -1);
}

TEST(NaechsterTagImBereich, Klemmt) {
    struct Fall {
        const char* fall;
        long long jahr;
        int monat, tag;
        Datum erwartet;
    };
    // A year outside the range gives the nearest end of the range as a whole: 15 June 50 becomes 1
    // January 100, not 15 June 100. Inside the range the month is clamped first and then the day
    // to the length of that month, so 31 February ends on the 28th or 29th.
    const Fall faelle[] = {
        {"year 50", 50, 6, 15, Datum::erster()},
        {"year 20000", 20000, 6, 15, Datum::letzter()},
        {"year far below", -5000000000LL, 1, 1, Datum::erster()},
        {"year far above", 5000000000LL, 1, 1, Datum::letzter()},
        {"31 February of a common year", 2001, 2, 31, *Datum::aus_teilen(2001, 2, 28)},
        {"31 February of a leap year", 2000, 2, 31, *Datum::aus_teilen(2000, 2, 29)},
        {"day 0", 2001, 3, 0, *Datum::aus_teilen(2001, 3, 1)},
        {"month 13", 2001, 13, 5, *Datum::aus_teilen(2001, 12, 5)},
        {"a real day stays", 2001, 1, 5, *Datum::aus_teilen(2001, 1, 5)},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(naechster_tag_im_bereich(f.jahr, f.monat, f.tag), f.erwartet) << f.fall;
    }
}

}  // namespace
