/*
 * Checks Datum without any texts: both ends of the range, the day number and its zero point, and
 * the leap year rule. aus_teilen and aus_tageszahl return an empty value for what is no day of the
 * range, so the tests on real days compare or dereference the result, and the test on impossible
 * days expects it to be empty.
 */
#include "datum/datum.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

TEST(Datum, Bereichsgrenzen) {
    EXPECT_EQ(Datum::erster().jahr(), 100);
    EXPECT_EQ(Datum::erster().monat(), 1);
    EXPECT_EQ(Datum::erster().tag(), 1);
    EXPECT_EQ(Datum::letzter().jahr(), 9999);
    EXPECT_EQ(Datum::letzter().monat(), 12);
    EXPECT_EQ(Datum::letzter().tag(), 31);
    EXPECT_EQ(Datum::aus_teilen(100, 1, 1), Datum::erster());
    EXPECT_EQ(Datum::aus_teilen(9999, 12, 31), Datum::letzter());
    EXPECT_EQ(Datum::aus_tageszahl(Datum::erster().tageszahl()), Datum::erster());
    EXPECT_EQ(Datum::aus_tageszahl(Datum::letzter().tageszahl()), Datum::letzter());
}

TEST(Datum, Tageszahl) {
    // Day 0 is 1 January 1970; earlier days have negative numbers.
    EXPECT_EQ(Datum::aus_teilen(1970, 1, 1)->tageszahl(), 0);
    EXPECT_EQ(Datum::aus_teilen(1969, 12, 31)->tageszahl(), -1);
    EXPECT_EQ(Datum::aus_teilen(2000, 3, 1)->tageszahl(), 11017);
    // One less than the number of days in the range, because only the steps between the two ends
    // are counted.
    EXPECT_EQ(Datum::letzter().tageszahl() - Datum::erster().tageszahl(), 3615899);
    EXPECT_LT(Datum::erster(), Datum::letzter());
}

TEST(Datum, KeinTagDesBereichs) {
    struct Fall {
        const char* fall;
        int jahr, monat, tag;
    };
    const Fall faelle[] = {
        {"year 99", 99, 12, 31},          {"year 10000", 10000, 1, 1},  {"month 0", 2001, 0, 1},
        {"month 13", 2001, 13, 1},        {"day 0", 2001, 1, 0},        {"32 January", 2001, 1, 32},
        {"29 February 1900", 1900, 2, 29}, {"31 April", 2001, 4, 31},   {"negative day", 2001, 1, -1},
        {"smallest int year", std::numeric_limits<int>::min(), 1, 1},
    };
    for (const auto& f : faelle) {
        EXPECT_FALSE(Datum::aus_teilen(f.jahr, f.monat, f.tag)) << f.fall;
    }
    // The range must be checked at the full 64 bits. Cut to 32 bits, the smallest value would
    // become 0 and the largest -1, which are the valid days 01.01.1970 and 31.12.1969.
    for (std::int64_t z : {std::int64_t{Datum::erster().tageszahl()} - 1, std::int64_t{Datum::letzter().tageszahl()} + 1,
                           std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()}) {
        EXPECT_FALSE(Datum::aus_tageszahl(z)) << z;
    }
}

TEST(Datum, Schaltjahre) {
    struct Fall {
        int jahr;
        bool schaltjahr;
    };
    // A century is a leap year only if 400 divides it: 1600 and 2000 are, 1900 and 100 are not.
    const Fall faelle[] = {{2000, true}, {1600, true}, {2004, true}, {400, true},
                           {1900, false}, {2001, false}, {100, false}, {9999, false}};
    for (const auto& f : faelle) {
        EXPECT_EQ(ist_schaltjahr(f.jahr), f.schaltjahr) << f.jahr;
        EXPECT_EQ(monatslaenge(f.jahr, 2), f.schaltjahr ? 29 : 28) << f.jahr;
    }
    const int laengen[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(monatslaenge(2001, m), laengen[m - 1]) << m;
    }
}

}  // namespace
