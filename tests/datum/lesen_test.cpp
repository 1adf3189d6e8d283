/*
 * Checks which texts are read as a date, in the numeric form 05.01.2001 and in the long form 05.
 * Januar 2001. Tables of valid and invalid texts go through two helpers, which put each text to
 * both ist_datum and datum_aus_text, so the two cannot drift apart unnoticed. Invalid texts must
 * throw Fehler with the number kein_datum. The last test covers DatumsAngabe, which reads its text
 * on construction.
 */
#include "datum/datumstext.h"
#include "datum/fehler.h"

#include <gtest/gtest.h>

#include <span>
#include <string_view>

namespace {

struct GueltigerText {
    const char* fall;
    // A view rather than a const char*, so that a text may contain a NUL.
    std::string_view text;
    int jahr;
    int monat;
    int tag;
};

struct UngueltigerText {
    const char* fall;
    std::string_view text;
};

// Expects ist_datum to accept each text and datum_aus_text to return the parts given in the table.
void pruefe_gueltig(std::span<const GueltigerText> faelle) {
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        EXPECT_TRUE(ist_datum(f.text)) << '"' << f.text << '"';
        // Catching Fehler here turns a rejected text into one failure and lets the remaining cases
        // run.
        try {
            const Datum d = datum_aus_text(f.text);
            EXPECT_EQ(d.jahr(), f.jahr);
            EXPECT_EQ(d.monat(), f.monat);
            EXPECT_EQ(d.tag(), f.tag);
        } catch (const Fehler& e) {
            ADD_FAILURE() << e.what();
        }
    }
}

// The counterpart for texts that are no date: a plain false from ist_datum, an exception from
// datum_aus_text.
void pruefe_ungueltig(std::span<const UngueltigerText> faelle) {
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        EXPECT_FALSE(ist_datum(f.text)) << '"' << f.text << '"';
        try {
            (void)datum_aus_text(f.text);
            ADD_FAILURE() << "no Fehler for \"" << f.text << '"';
        } catch (const Fehler& e) {
            // The number matters too: a failed reading must not be reported as
            // ausserhalb_des_bereichs, the error of tage_addieren.
            EXPECT_EQ(e.nummer, fehlernummer::kein_datum);
        }
    }
}

TEST(DatumLesen, BlanksVorUndNachJederZahl) {
    // In the numeric form blanks may stand on either side of a number, in any of the three places.
    const GueltigerText faelle[] = {
        {"canonical form", "05.01.2001", 2001, 1, 5},
        {"blank before the day", " 28.02.2001", 2001, 2, 28},
        {"blank before the year", "01.01. 2001", 2001, 1, 1},
        {"blank before the month", "15. 5.2001", 2001, 5, 15},
        {"blank after the day", "15 .05.2001", 2001, 5, 15},
        {"blank after the month", "15.05 .2001", 2001, 5, 15},
        {"blanks at both ends", "  15.05.2001   ", 2001, 5, 15},
        {"blanks everywhere", " 1 . 2 . 2001 ", 2001, 2, 1},
    };
    pruefe_gueltig(faelle);

    // A blank may not split a number: 20 01 is not joined to 2001. Only the space character counts
    // as a blank.
    const UngueltigerText falsch[] = {
        {"tab is no blank", "\t05.01.2001"},
        {"blank inside the year", "05.01.20 01"},
        {"blank inside the day", "0 5.01.2001"},
        {"only blanks", "   "},
    };
    pruefe_ungueltig(falsch);
}

TEST(DatumLesen, Ziffernzahl) {
    // Day and month take one or two digits, the year three or four. Leading zeros do not change
    // the value, so 0100 and 100 are the same year.
    const GueltigerText faelle[] = {
        {"one-digit day and month", "5.1.2001", 2001, 1, 5},
        {"leading zeros in day and month", "05.01.2001", 2001, 1, 5},
        {"three-digit year", "01.01.100", 100, 1, 1},
        {"four-digit year with leading zero", "01.01.0100", 100, 1, 1},
        {"year 999 with leading zero", "31.12.0999", 999, 12, 31},
        {"year 999 with three digits", "31.12.999", 999, 12, 31},
    };
    pruefe_gueltig(faelle);

    // A two-digit year is refused rather than completed to a century. Signs are not part of a
    // number, so -1 fails as text before its value could matter.
    const UngueltigerText falsch[] = {
        {"five-digit year", "05.01.20011"},
        {"two-digit year", "05.01.01"},
        {"one-digit year", "05.01.1"},
        {"three-digit day", "005.01.2001"},
        {"three-digit month", "05.001.2001"},
        {"missing year", "05.01."},
        {"missing month", "05..2001"},
        {"missing day", ".01.2001"},
        {"empty text", ""},
        {"no digits at all", "hier ablegen"},
        {"minus before the day", "-5.01.2001"},
        {"plus before the day", "+5.01.2001"},
        {"minus before the month", "05.-5.2001"},
        {"minus before the year", "05.01.-1"},
        {"comma instead of point", "05,01,2001"},
        {"only two parts", "05.2001"},
        {"four parts", "05.01.2001.1"},
    };
    pruefe_ungueltig(falsch);
}

TEST(DatumLesen, Bereich) {
    const GueltigerText faelle[] = {
        {"first day of the range", "01.01.100", 100, 1, 1},
        {"last day of the range", "31.12.9999", 9999, 12, 31},
    };
    pruefe_gueltig(faelle);

    // These have the right shape and fail on their values. 05.13.2001 is not reread as 13 May, and
    // 0099 has enough digits but lies before the year 100.
    const UngueltigerText falsch[] = {
        {"month 13, day first only", "05.13.2001"},
        {"day 0 behind a blank", " 0.01.2001"},
        {"day 00", "00.01.2001"},
        {"day 37", " 37.01.2001"},
        {"day 32 in January", "32.01.2001"},
        {"month 00", "05.00.2001"},
        {"year 99", "31.12.0099"},
        {"year 0", "01.01.0000"},
        {"31 April", " 31.04.2001"},
        {"31 June", "31.06.2001"},
        {"31 September", "31.09.2001"},
        {"31 November", "31.11.2001"},
    };
    pruefe_ungueltig(falsch);
}

TEST(DatumLesen, Schaltjahre) {
    // The year 100 is a century that 400 does not divide, so the first leap day of the range falls
    // in 104.
    const GueltigerText faelle[] = {
        {"29 February 2000, century divisible by 400", " 29.02.2000", 2000, 2, 29},
        {"29 February 1600, century divisible by 400", " 29.02.1600", 1600, 2, 29},
        {"29 February 2004, year divisible by 4", "29.02.2004", 2004, 2, 29},
        {"29 February 400, first such century of the range", "29.02.400", 400, 2, 29},
        {"29 February 104, first leap day of the range", "29.02.104", 104, 2, 29},
    };
    pruefe_gueltig(faelle);

    // 1900 and 100 are divisible by 4 but are centuries without a leap day; 2000 has one, yet
    // still no 30 February.
    const UngueltigerText falsch[] = {
        {"29 February 2001 is no date", " 29.02.2001"},
        {"29 February 1900 is no date", " 29.02.1900"},
        {"29 February 100 is no date", "29.02.100"},
        {"29 February 9999 is no date", "29.02.9999"},
        {"30 February 2000 is no date", "30.02.2000"},
    };
    pruefe_ungueltig(falsch);
}

TEST(DatumLesen, LangformJederMonat) {
    // The ä of März takes two bytes in UTF-8, so the name is five bytes long. Where the long form
    // has a blank, it may have several.
    const GueltigerText faelle[] = {
        {"Januar", "05. Januar 2001", 2001, 1, 5},
        {"Februar", "28. Februar 2001", 2001, 2, 28},
        {"März in UTF-8", "05. März 2001", 2001, 3, 5},
        {"April", "30. April 2001", 2001, 4, 30},
        {"Mai", "1. Mai 2001", 2001, 5, 1},
        {"Juni", "15. Juni 2001", 2001, 6, 15},
        {"Juli", "15. Juli 2001", 2001, 7, 15},
        {"August", "15. August 2001", 2001, 8, 15},
        {"September", "15. September 2001", 2001, 9, 15},
        {"Oktober", "15. Oktober 2001", 2001, 10, 15},
        {"November", "15. November 2001", 2001, 11, 15},
        {"Dezember", "31. Dezember 9999", 9999, 12, 31},
        {"three-digit year", "01. Januar 100", 100, 1, 1},
        {"several blanks and blanks at both ends", "  05.   Januar   2001  ", 2001, 1, 5},
    };
    pruefe_gueltig(faelle);

    // The long form is stricter than the numeric one: the blanks after the point and before the
    // year are required, and none may stand before the point, though 15 .05.2001 is valid. Names
    // must match exactly, including upper case and umlaut.
    const UngueltigerText falsch[] = {
        {"lower-case name", "05. januar 2001"},
        {"abbreviated name", "05. Jan 2001"},
        {"Maerz without umlaut", "05. Maerz 2001"},
        {"no blank after the point", "05.Januar 2001"},
        {"no blank before the year", "05. Januar2001"},
        {"blank before the point", "05 . Januar 2001"},
        {"name then point", "05. Januar. 2001"},
        {"31 in a month of 30 days", "31. April 2001"},
        {"two-digit year", "05. Januar 01"},
        {"English name", "05. January 2001"},
    };
    pruefe_ungueltig(falsch);
}

TEST(DatumLesen, DerGanzeTextZaehlt) {
    // A valid date inside a longer text is not enough. The case with the NUL passes its length, 10
    // characters plus the NUL; without it the view would end before the NUL and hold a valid date.
    const UngueltigerText falsch[] = {
        {"letter after the year", "05.01.2001x"},
        {"letter before the day", "x05.01.2001"},
        {"time after the date", "05.01.2001 12:00"},
        {"second date after the date", "05.01.2001 06.01.2001"},
        {"NUL after the date", std::string_view("05.01.2001\0", 11)},
        {"word after the long form", "05. Januar 2001 abends"},
        {"text before the long form", "am 05. Januar 2001"},
    };
    pruefe_ungueltig(falsch);
}

TEST(DatumsAngabe, LiestTextSofort) {
    // A literal, a std::string and a std::string_view are each accepted.
    EXPECT_EQ(DatumsAngabe("05.01.2001").datum(), *Datum::aus_teilen(2001, 1, 5));
    EXPECT_EQ(DatumsAngabe(std::string("05. März 2001")).datum(), *Datum::aus_teilen(2001, 3, 5));
    EXPECT_EQ(DatumsAngabe(std::string_view(" 1.1.2001")).datum(), *Datum::aus_teilen(2001, 1, 1));
    // datum() is not called here, so the error has to come from the construction itself.
    EXPECT_THROW(DatumsAngabe("31.02.2001"), Fehler);
}

}  // namespace
