#include "datum/fehler.h"
#include "datum/kalender.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

// Only for real days of the range: the result of aus_teilen is dereferenced unchecked.
Datum d(int jahr, int monat, int tag) { return *Datum::aus_teilen(jahr, monat, tag); }

TEST(TageAddieren, Ergebnisse) {
    struct Fall {
        const char* fall;
        const char* von;
        double tage;
        Datum erwartet;
    };
    // The fraction is cut from the number of days, not from the sum. 05.01.2001 is day 11327; -1.9
    // counts as -1 and gives 11326, 4 January, whereas cutting 11325.1 would give 3 January. The
    // cut also comes before the range check, so 3615899.5 from the first day still reaches the
    // last one.
    const Fall faelle[] = {
        {"first day plus nothing", "01.01.100", 0, Datum::erster()},
        {"last day plus nothing", "31.12.9999", 0, Datum::letzter()},
        {"into March of a common year", "28.02.2001", 1, d(2001, 3, 1)},
        {"onto the leap day", "28.02.2000", 1, d(2000, 2, 29)},
        {"back over a century without leap day", "01.03.1900", -1, d(1900, 2, 28)},
        {"across the year end", "31.12.2000", 1, d(2001, 1, 1)},
        {"whole range forwards", "01.01.100", 3615899, Datum::letzter()},
        {"whole range backwards", "31.12.9999", -3615899, Datum::erster()},
        {"fraction cut towards zero forwards", "05.01.2001", 1.9, d(2001, 1, 6)},
        {"fraction cut towards zero backwards", "05.01.2001", -1.9, d(2001, 1, 4)},
        {"fraction below one day is nothing", "01.01.100", -0.5, Datum::erster()},
        {"negative zero", "05.01.2001", -0.0, d(2001, 1, 5)},
        {"whole range forwards and a fraction", "01.01.100", 3615899.5, Datum::letzter()},
        {"whole range backwards and a fraction", "31.12.9999", -3615899.5, Datum::erster()},
        {"whole range forwards and all but the last bit of a day", "01.01.100", std::nextafter(3615900.0, 0.0),
         Datum::letzter()},
        {"whole range backwards and all but the last bit of a day", "31.12.9999", std::nextafter(-3615900.0, 0.0),
         Datum::erster()},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        EXPECT_EQ(tage_addieren(f.von, f.tage), f.erwartet);
    }
}

TEST(TageAddieren, AusserhalbDesBereichsIstFehler5) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    struct Fall {
        const char* fall;
        const char* von;
        double tage;
    };
    // The first whole step too many is already an error: 3615900 from the first day lands one past
    // the last. The huge values, the infinities and NaN have no integer counterpart, and
    // converting them is undefined in C++, so they have to be turned away while still a double.
    const Fall faelle[] = {
        {"one past the last day", "31.12.9999", 1},
        {"one before the first day", "01.01.100", -1},
        {"just more than the range", "01.01.100", 3615900},
        {"just less than the range", "31.12.9999", -3615900},
        {"past the range and a fraction", "01.01.100", 3615900.5},
        {"before the range and a fraction", "31.12.9999", -3615900.5},
        {"2^31", "05.01.2001", 2147483648.0},
        {"-2^31", "05.01.2001", -2147483648.0},
        {"1e300", "05.01.2001", 1e300},
        {"-1e300", "05.01.2001", -1e300},
        {"largest double", "05.01.2001", std::numeric_limits<double>::max()},
        {"infinity", "05.01.2001", inf},
        {"minus infinity", "05.01.2001", -inf},
        {"NaN", "05.01.2001", std::nan("")},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        try {
            (void)tage_addieren(f.von, f.tage);
            // Reached only if nothing was thrown.
            ADD_FAILURE() << "no Fehler";
        } catch (const Fehler& e) {
            EXPECT_EQ(e.nummer, fehlernummer::ausserhalb_des_bereichs);
            EXPECT_NE(std::string(e.what()).find("außerhalb"), std::string::npos) << e.what();
        }
    }
}

TEST(TageZwischen, ZweiterMinusErster) {
    // The first day does not count: 31 days of January and 28 of February make 59.
    EXPECT_EQ(tage_zwischen("01.01.2001", "01.03.2001"), 59);
    EXPECT_EQ(tage_zwischen("05.01.2001", "01.01.2001"), -4);
    EXPECT_EQ(tage_zwischen("01.01.100", "31.12.9999"), 3615899);
    EXPECT_EQ(tage_zwischen("31.12.9999", "01.01.100"), -3615899);
    EXPECT_EQ(tage_zwischen("01.01.2000", "01.01.2001"), 366);
    EXPECT_EQ(tage_zwischen("01.01.1900", "01.01.1901"), 365);
    EXPECT_EQ(tage_zwischen("05.01.2001", "05. Januar 2001"), 0);
}

TEST(Teile, AusTextUndDatum) {
    // Weekdays run from 1 for Sunday to 7 for Saturday; 1 January 2001 was a Monday, hence 2.
    EXPECT_EQ(wochentag("01.01. 2001"), 2);
    EXPECT_EQ(wochentag("01. 5.2001"), 3);
    EXPECT_EQ(wochentag(" 7.01.2001"), 1);
    EXPECT_EQ(wochentag("06.01.2001"), 7);
    EXPECT_EQ(wochentag("01.01.100"), 6);
    EXPECT_EQ(wochentag("31.12.9999"), 6);
    EXPECT_EQ(monat_von("05. März 2001"), 3);
    EXPECT_EQ(jahr_von("15.05.0100"), 100);
    EXPECT_EQ(tag_von(" 7.01.2001"), 7);
    EXPECT_EQ(tag_von(d(2001, 12, 31)), 31);
    EXPECT_EQ(monat_von(d(2001, 12, 31)), 12);
    EXPECT_EQ(jahr_von(d(2001, 12, 31)), 2001);
}

TEST(Wochennummer, Tabelle) {
    struct Fall {
        const char* datum;
        int woche;
    };
    // Week 1 is the one that holds 1 January, however short, and a new week starts on Sunday. In
    // 2001 the first Sunday is the 7th, so week 2 starts there. 2000 is a leap year that starts on
    // a Saturday: week 1 is a single day, and 31 December, again a Sunday, opens week 54.
    const Fall faelle[] = {
        {"01.01.2001", 1},  {"06.01.2001", 1},  {"07.01.2001", 2},  {"01.05.2001", 18},
        {"01.12.2001", 48}, {"31.12.2001", 53}, {"01.01.2000", 1},  {"02.01.2000", 2},
        {"31.12.2000", 54}, {"01.01.2006", 1},  {"31.12.9999", 53}, {"01.01.100", 1},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(wochennummer(f.datum), f.woche) << f.datum;
    }
}

// Sets this count apart from ISO 8601, where 1 January can belong to the last week of the year
// before.
TEST(Wochennummer, ErsterJanuarJedesJahresIstWoche1) {
    for (int jahr = Datum::erstes_jahr; jahr <= Datum::letztes_jahr; ++jahr) {
        ASSERT_EQ(wochennummer(d(jahr, 1, 1)), 1) << jahr;
    }
}

TEST(Namen, MonateUndWochentage) {
    const char* const monate[] = {"Januar", "Februar", "März",     "April",   "Mai",      "Juni",
                                  "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(monatsnamen(m), monate[m - 1]);
    }
    // Saturday is Sonnabend here, not Samstag.
    const char* const tage[] = {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Sonnabend"};
    for (int t = 1; t <= 7; ++t) {
        EXPECT_EQ(wochentagsnamen(t), tage[t - 1]);
    }
    // The number has to be checked before 1 is taken off for an index, since that would overflow
    // for the smallest int.
    for (int ausserhalb : {0, 13, -1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        EXPECT_EQ(monatsnamen(ausserhalb), "") << ausserhalb;
    }
    for (int ausserhalb : {0, 8, -1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        EXPECT_EQ(wochentagsnamen(ausserhalb), "") << ausserhalb;
    }
}

}  // namespace
