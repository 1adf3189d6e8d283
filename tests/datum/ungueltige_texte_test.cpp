/*
 * Runs a table of date calls against a list of texts that are no dates and requires every pairing
 * to throw a Fehler numbered kein_datum that quotes the text. A second test provokes two different
 * failures and compares the description stored in the exception with what().
 */
#include "datum/fehler.h"
#include "datum/kalender.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// A text that is no date fails with its own number, never with 5: callers
// read 5 as "the arithmetic left the range".
TEST(UngueltigerText, JedeOperationMeldetKeinDatum) {
    struct Operation {
        const char* name;
        std::function<void(const char*)> aufruf;
    };
    // tage_zwischen is listed twice because either argument can be the bad one. The 1e300 row
    // joins a bad text to an offset that would leave the range by itself: the text has to win, so
    // the number is still kein_datum.
    const Operation operationen[] = {
        {"datum_aus_text", [](const char* t) { (void)datum_aus_text(t); }},
        {"datum_format", [](const char* t) { (void)datum_format(t, "dd.mm.yyyy"); }},
        {"wochentag", [](const char* t) { (void)wochentag(t); }},
        {"tag_von", [](const char* t) { (void)tag_von(t); }},
        {"monat_von", [](const char* t) { (void)monat_von(t); }},
        {"jahr_von", [](const char* t) { (void)jahr_von(t); }},
        {"tage_addieren", [](const char* t) { (void)tage_addieren(t, 1); }},
        {"tage_addieren far beyond the range", [](const char* t) { (void)tage_addieren(t, 1e300); }},
        {"tage_zwischen first", [](const char* t) { (void)tage_zwischen(t, "05.01.2001"); }},
        {"tage_zwischen second", [](const char* t) { (void)tage_zwischen("05.01.2001", t); }},
        {"wochennummer", [](const char* t) { (void)wochennummer(t); }},
    };
    // Three of these are shaped like dates but name the year 99, the month 13 or the day 32; they
    // must fail just as a word and an empty text do.
    for (const char* text : {"31.12.0099", "hier ablegen", "", "05.13.2001", "32.01.2001"}) {
        for (const auto& op : operationen) {
            SCOPED_TRACE(std::string(op.name) + " of \"" + text + '"');
            try {
                op.aufruf(text);
                // Records the failure without leaving the loops, so one call that does not throw
                // does not hide the remaining pairings.
                ADD_FAILURE() << "no Fehler";
            } catch (const Fehler& e) {
                EXPECT_EQ(e.nummer, fehlernummer::kein_datum);
                EXPECT_NE(std::string(e.what()).find(text), std::string::npos) << e.what();
            }
        }
    }
}

// The report shows `beschreibung`, a handler that catches any exception
// shows what(): the date core's failures must read the same either way.
TEST(Fehler, TheReportAndWhatCarryTheSameDescription) {
    const std::function<void()> fehlschlaege[] = {
        [] { (void)datum_aus_text("kein Datum"); },
        [] { (void)tage_addieren("31.12.9999", 1); },
    };
    for (const auto& fehlschlag : fehlschlaege) {
        try {
            fehlschlag();
            ADD_FAILURE() << "no Fehler";
        } catch (const Fehler& e) {
            EXPECT_FALSE(e.beschreibung.empty());
            EXPECT_EQ(e.what(), e.beschreibung);
        }
    }
}

}  // namespace
