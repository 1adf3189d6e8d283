/*
 * Builds day.month.year texts around and inside the valid range and compares the verdict of
 * ist_datum with std::chrono. Deviations are counted rather than asserted one by one, so a broken
 * rule yields one message with the first wrong text instead of a flood.
 */
#include "datum/datumstext.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>

namespace {

// Every combination of day 0..32, month 0..13 and year 99..10000, written
// with plain digits, judged against the standard library's calendar.
TEST(Gueltigkeit, JedeKombinationVonTagMonatJahr) {
    std::int64_t texte = 0;
    std::int64_t abweichungen = 0;
    std::string erste_abweichung;
    std::string text;
    for (int jahr = 99; jahr <= 10000; ++jahr) {
        const std::string jahr_text = std::to_string(jahr);
        for (int monat = 0; monat <= 13; ++monat) {
            for (int tag = 0; tag <= 32; ++tag) {
                text = std::to_string(tag);
                text += '.';
                text += std::to_string(monat);
                text += '.';
                text += jahr_text;
                // year_month_day keeps impossible parts as they are instead of carrying them over,
                // so ok() can reject 31.4. or month 0.
                const std::chrono::year_month_day ymd{std::chrono::year{jahr},
                                                      std::chrono::month{static_cast<unsigned>(monat)},
                                                      std::chrono::day{static_cast<unsigned>(tag)}};
                // For std::chrono the years 99 and 10000 are valid, so our own range has to be
                // added.
                const bool erwartet = ymd.ok() && jahr >= 100 && jahr <= 9999;
                ++texte;
                if (ist_datum(text) != erwartet) {
                    if (abweichungen++ == 0) {
                        erste_abweichung = text;
                    }
                }
            }
        }
    }
    // 33 days * 14 months * 9902 years; guards against a loop that skips combinations.
    EXPECT_EQ(texte, 4574724);
    EXPECT_EQ(abweichungen, 0) << "first: " << erste_abweichung;
}

}  // namespace
