/*
 * Walks the calendar from 1 January 100 to 31 December 9999 and compares day numbers, date parts,
 * weekdays, day arithmetic and text forms with what std::chrono gives. The walk carries the
 * previous day along, so neighbouring days are checked against each other as well. A second test
 * holds a few fixed days with their weekday and day number and needs neither the walk nor
 * std::chrono.
 */
#include "datum/kalender.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace {

namespace chr = std::chrono;

// Every day of the range, checked against the standard library's calendar,
// which shares no code with ours.
TEST(AlleTage, VomErstenBisZumLetzten) {
    const chr::sys_days erster_tag{chr::year{100} / 1 / 1};
    const chr::sys_days letzter_tag{chr::year{9999} / 12 / 31};
    Datum vorher = Datum::erster();
    int tage = 0;
    for (chr::sys_days tag = erster_tag; tag <= letzter_tag; tag += chr::days{1}, ++tage) {
        const chr::year_month_day ymd{tag};
        const auto datum = Datum::aus_tageszahl(tag.time_since_epoch().count());
        ASSERT_TRUE(datum) << tag.time_since_epoch().count();
        ASSERT_EQ(datum->jahr(), static_cast<int>(ymd.year()));
        ASSERT_EQ(datum->monat(), static_cast<int>(static_cast<unsigned>(ymd.month())));
        ASSERT_EQ(datum->tag(), static_cast<int>(static_cast<unsigned>(ymd.day())));
        ASSERT_EQ(Datum::aus_teilen(datum->jahr(), datum->monat(), datum->tag()), datum);
        // c_encoding counts Sunday as 0, wochentag counts it as 1: Thursday, 1 January 1970, is 4
        // there and 5 here.
        ASSERT_EQ(wochentag(*datum), static_cast<int>(chr::weekday{tag}.c_encoding()) + 1);

        // On the first pass vorher is still the day under test, so there is no step to check.
        if (tage > 0) {
            ASSERT_EQ(datum->tageszahl(), vorher.tageszahl() + 1);
            // Saturday wraps round to Sunday: 7 % 7 + 1 = 1.
            ASSERT_EQ(wochentag(*datum), wochentag(vorher) % 7 + 1);
            ASSERT_EQ(tage_zwischen(vorher, *datum), 1);
            ASSERT_EQ(tage_addieren(vorher, 1), *datum);
        }
        ASSERT_EQ(tage_zwischen(Datum::erster(), *datum), tage);

        const std::string kurz = datum_format(*datum, "dd.mm.yyyy");
        ASSERT_EQ(datum_aus_text(kurz), *datum) << kurz;
        const std::string lang = datum_format(*datum, "dd. mmmm yyyy");
        ASSERT_EQ(datum_aus_text(lang), *datum) << lang;
        vorher = *datum;
    }
    // Both ends count: 2932896 - (-683003) + 1 = 3615900.
    EXPECT_EQ(tage, 3615900);
    EXPECT_EQ(vorher, Datum::letzter());
}

TEST(AlleTage, VonHandGeprueft) {
    struct Fall {
        const char* datum;
        int wochentag;
        int tageszahl;
    };
    // The Gregorian rules also hold before 1582: 4 and 15 October lie 11 days apart, with no days
    // skipped between them.
    const Fall faelle[] = {
        {"01.01.100", 6, -683003},  {"01.01.1970", 5, 0},      {"01.01.2001", 2, 11323},
        {"29.02.2000", 3, 11016},   {"24.12.1999", 6, 10949},  {"31.12.9999", 6, 2932896},
        {"15.10.1582", 6, -141427}, {"04.10.1582", 2, -141438},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(wochentag(f.datum), f.wochentag) << f.datum;
        EXPECT_EQ(datum_aus_text(f.datum).tageszahl(), f.tageszahl) << f.datum;
    }
}

}  // namespace
