/*
 * Pins down the calendar arithmetic by its edges: both ends of the date range, impossible dates,
 * leap years and moves by months. Conversions that can fail return an optional, so a refused date
 * shows up as an empty value to compare with. The tables are walked with EXPECT checks that print
 * the row's name or number, so one wrong row doesn't hide the rest.
 */
#include "datum/datum.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>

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

// Day 0 is 1 January 1970, and earlier days count down from it. 1 March 2000 is 30 * 365 days plus
// 7 leap days, plus 31 and 29 for January and February: 11017. The span of the range counts steps,
// so it is one less than its number of days.
TEST(Datum, Tageszahl) {
    EXPECT_EQ(Datum::aus_teilen(1970, 1, 1)->tageszahl(), 0);
    EXPECT_EQ(Datum::aus_teilen(1969, 12, 31)->tageszahl(), -1);
    EXPECT_EQ(Datum::aus_teilen(2000, 3, 1)->tageszahl(), 11017);
    EXPECT_EQ(Datum::letzter().tageszahl() - Datum::erster().tageszahl(), 3615899);
    EXPECT_LT(Datum::erster(), Datum::letzter());
}

TEST(Datum, KeinTagDesBereichs) {
    struct Fall {
        const char* fall;
        int jahr, monat, tag;
    };
    // Year 99 and year 10000 are tried on the days directly next to the range, 31 December and 1
    // January.
    const Fall faelle[] = {
        {"year 99", 99, 12, 31},          {"year 10000", 10000, 1, 1},  {"month 0", 2001, 0, 1},
        {"month 13", 2001, 13, 1},        {"day 0", 2001, 1, 0},        {"32 January", 2001, 1, 32},
        {"29 February 1900", 1900, 2, 29}, {"31 April", 2001, 4, 31},   {"negative day", 2001, 1, -1},
        {"smallest int year", std::numeric_limits<int>::min(), 1, 1},
    };
    for (const auto& f : faelle) {
        EXPECT_FALSE(Datum::aus_teilen(f.jahr, f.monat, f.tag)) << f.fall;
    }
    // The extremes guard against narrowing before the range check: cut to 32 bits, the smallest
    // value would become 0, a valid day.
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
    // 2000, 1600 and 400 are divisible by 400; 1900 and 100 only by 100, so they stay common
    // years.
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

TEST(Datum, MonateWeiter) {
    struct Fall {
        const char* fall;
        Datum von;
        int monate;
        std::optional<Datum> ergebnis;
    };
    // Dereferences without a check, so rows may only name dates that exist.
    const auto tag = [](int jahr, int monat, int t) { return *Datum::aus_teilen(jahr, monat, t); };
    // A day the target month lacks becomes that month's last day: 31 January 2001 plus 1 gives 28
    // February. A result outside the range is empty, not moved to its edge. In the last two rows,
    // negating the smallest int or adding the largest to a month count would overflow.
    const Fall faelle[] = {
        {"one month on", tag(2001, 5, 15), 1, tag(2001, 6, 15)},
        {"31 May to 30 June", tag(2001, 5, 31), 1, tag(2001, 6, 30)},
        {"31 January to 28 February", tag(2001, 1, 31), 1, tag(2001, 2, 28)},
        {"31 January to 29 February of a leap year", tag(2004, 1, 31), 1, tag(2004, 2, 29)},
        {"31 March back to February", tag(2001, 3, 31), -1, tag(2001, 2, 28)},
        {"across New Year on", tag(2001, 12, 15), 1, tag(2002, 1, 15)},
        {"across New Year back", tag(2002, 1, 15), -1, tag(2001, 12, 15)},
        {"a year on from a leap day", tag(2004, 2, 29), 12, tag(2005, 2, 28)},
        {"a year back", tag(2001, 5, 31), -12, tag(2000, 5, 31)},
        {"none", tag(2001, 5, 31), 0, tag(2001, 5, 31)},
        {"into the range's first month", tag(100, 2, 28), -1, tag(100, 1, 28)},
        {"into the range's last month", tag(9999, 11, 30), 1, tag(9999, 12, 30)},
        {"before the range", tag(100, 1, 31), -1, std::nullopt},
        {"a year before the range", tag(100, 12, 31), -12, std::nullopt},
        {"after the range", tag(9999, 12, 1), 1, std::nullopt},
        {"a year after the range", tag(9999, 1, 1), 12, std::nullopt},
        {"the most months back", Datum::letzter(), std::numeric_limits<int>::min(), std::nullopt},
        {"the most months on", Datum::erster(), std::numeric_limits<int>::max(), std::nullopt},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(monate_weiter(f.von, f.monate), f.ergebnis) << f.fall;
    }
}

}  // namespace
