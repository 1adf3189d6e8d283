/*
 * Pins down how numbers become texts with a decimal comma and how such texts become numbers again.
 * zahl_text and zahl_text_vorzeichen write; zahl_wert takes the number a text begins with and
 * gives 0 where there is none, while zahl_aus_text accepts the writers' own forms and throws a
 * Fehler numbered keine_zahl for the other texts tried. Tables fix the single forms of each
 * function first. Round trips then feed the writers' output back through the readers, up to the
 * largest double.
 */
#include "datum/fehler.h"
#include "datum/zahltext.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace {

TEST(ZahlText, GanzeZahlenUndBrueche) {
    struct Fall {
        const char* fall;
        double zahl;
        const char* text;
    };
    // Texts carry at most 15 significant digits and no trailing zeros: 0.1 + 0.2 is
    // 0.30000000000000004 as a double, so its text is 0,3. The form is chosen after that rounding:
    // 999999999999999.9 rounds up to 1000000000000000 and is therefore written 1E+15, though the
    // value lies below 1e15. Small values get no exponent: 1.5e-20 is written out with 19 zeros
    // after the comma.
    const Fall faelle[] = {
        {"zero", 0.0, "0"},
        {"negative zero", -0.0, "0"},
        {"small whole number", 5, "5"},
        {"negative whole number", -5, "-5"},
        {"year", 2001, "2001"},
        {"largest plain whole number", 999999999999999.0, "999999999999999"},
        {"half", 1.5, "1,5"},
        {"negative half", -1.5, "-1,5"},
        {"fraction below one", 0.25, "0,25"},
        {"negative fraction below one", -0.25, "-0,25"},
        {"binary noise cut at 15 digits", 0.1 + 0.2, "0,3"},
        {"third", 1.0 / 3.0, "0,333333333333333"},
        {"small fraction", 0.001, "0,001"},
        {"tiny fraction", 1.5e-20, "0,000000000000000000015"},
        {"fraction that rounds to a whole number", 2.0000000000000004, "2"},
        {"fraction with many whole digits", 12345678.25, "12345678,25"},
        {"rounding carries into 1e15", 999999999999999.9, "1E+15"},
        {"1e15", 1e15, "1E+15"},
        {"big number with fraction digits", -2.5e20, "-2,5E+20"},
        {"1e300", 1e300, "1E+300"},
        {"not a number", std::nan(""), "NaN"},
        {"infinity", std::numeric_limits<double>::infinity(), "Unendlich"},
        {"minus infinity", -std::numeric_limits<double>::infinity(), "-Unendlich"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        EXPECT_EQ(zahl_text(f.zahl), f.text);
    }
}

// A number that is not negative gets a blank where the minus would stand. The argument is a 64-bit
// integer and keeps all its digits: the limits come out with 19 digits, not in the power-of-ten
// form that zahl_text uses from 1e15 on.
TEST(ZahlText, MitVorzeichenstelle) {
    EXPECT_EQ(zahl_text_vorzeichen(5), " 5");
    EXPECT_EQ(zahl_text_vorzeichen(0), " 0");
    EXPECT_EQ(zahl_text_vorzeichen(-5), "-5");
    EXPECT_EQ(zahl_text_vorzeichen(31), " 31");
    EXPECT_EQ(zahl_text_vorzeichen(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(zahl_text_vorzeichen(std::numeric_limits<std::int64_t>::max()), " 9223372036854775807");
}

TEST(ZahlWert, FuehrendeZahlJedesTextes) {
    struct Fall {
        const char* fall;
        // A std::string, unlike the pointers in the other tables, because some rows are put
        // together at run time from hundreds of digits.
        std::string text;
        double wert;
    };
    // A point is the decimal sign here, and a comma normally ends the number: "1,5" gives 1. The
    // comma counts just in the form zahl_text writes for big numbers: one digit other than zero
    // before it, no trailing zero behind it, and E+ with an exponent of at least 15 without
    // leading zero. So "1,5E+14" gives 1, but "1,5E+15" gives 1.5e15. Values beyond the double
    // range stop at DBL_MAX or -DBL_MAX instead of becoming infinite, and fractions too small for
    // a double become 0.
    const Fall faelle[] = {
        {"letters after the number", "12abc", 12},
        {"empty text", "", 0},
        {"no number", "abc", 0},
        {"point without digits", " 5.", 5},
        {"decimal point", "1.5", 1.5},
        {"fraction without whole part", ".5", 0.5},
        {"comma ends the number", "1,5", 1},
        {"minus", "-7", -7},
        {"plus", "+7", 7},
        {"leading zeros", "007", 7},
        {"sign alone", "-", 0},
        {"blank after the sign", "- 5", 0},
        {"leading blanks", "   42", 42},
        {"a tab is no blank", "\t5", 0},
        {"a tab after blanks", " \t 42", 0},
        {"second point ends the number", "1.2.3", 1.2},
        {"date text gives its day", "05.01.2001", 5.01},
        {"lower-case exponent ends the number", "1e5", 1},
        {"negative exponent ends the number", "1E-5", 1},
        {"exponent without digits ends the number", "1,5E+", 1},
        {"power-of-ten form", "1E+16", 1e16},
        {"power-of-ten form with fraction digits", "-2,5E+300", -2.5e300},
        {"power-of-ten form with a decimal point", "1.5E+3", 1500},
        {"small power of ten without comma", "1E+3", 1000},
        {"comma ends the number before a small power of ten", "1,5E+3", 1},
        {"comma ends the negative number before a small power of ten", "-1,5E+3", -1},
        {"comma before an exponent just below the power-of-ten form", "1,5E+14", 1},
        {"comma in the power-of-ten form at its smallest exponent", "1,5E+15", 1.5e15},
        {"comma in the negative power-of-ten form at its smallest exponent", "-1,5E+15", -1.5e15},
        {"comma after two digits ends the number", "12,5E+20", 12},
        {"comma after zero ends the number", "0,5E+20", 0},
        {"comma before a trailing zero ends the number", "1,50E+20", 1},
        {"comma before an exponent with leading zero ends the number", "1,5E+016", 1},
        {"comma in the power-of-ten form beyond the double range", "2,5E+400", DBL_MAX},
        {"comma in the negative power-of-ten form beyond the double range", "-2,5E+400", -DBL_MAX},
        {"letters after the power-of-ten form", "1E+16abc", 1e16},
        {"largest double as zahl_text writes it", "1,79769313486232E+308", DBL_MAX},
        {"power-of-ten form beyond the double range", "1E+400", DBL_MAX},
        {"exponent beyond any integer", "-9E+" + std::string(30, '9'), -DBL_MAX},
        {"tiny mantissa with a power of ten", "0." + std::string(400, '0') + "1E+5", 0},
        {"no hex", "0x10", 0},
        {"no infinity", "inf", 0},
        {"point alone", ".", 0},
        {"minus point alone", "-.", 0},
        {"negative fraction without whole part", "-.5", -0.5},
        {"digit string beyond the double range", "1" + std::string(400, '0'), DBL_MAX},
        {"negative digit string beyond the double range", "-" + std::string(400, '9'), -DBL_MAX},
        {"fraction below the double range", "0." + std::string(400, '0') + "1", 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        // Compared without tolerance: the reader has to hit the same double that the compiler
        // makes of the literal.
        EXPECT_EQ(zahl_wert(f.text), f.wert);
    }
}

TEST(ZahlWert, NieNegativeNull) {
    for (const char* text : {"-0", "-0.0", "-.0", "-0." , "-0.000"}) {
        const double wert = zahl_wert(text);
        EXPECT_EQ(wert, 0.0) << text;
        // -0.0 and 0.0 compare equal, so the check above cannot tell them apart; the sign bit can.
        EXPECT_FALSE(std::signbit(wert)) << text;
        EXPECT_EQ(zahl_text(wert), "0") << text;
    }
}

TEST(ZahlAusText, LiestWasDieSchreiberSchreiben) {
    struct Fall {
        const char* fall;
        const char* text;
        double wert;
    };
    // Whole numbers from 1E+15 on may be written out in digits if a blank or a minus stands in
    // front, because zahl_text_vorzeichen writes them so. The largest double is
    // 1.7976931348623157e308; its 15-digit text 1,79769313486232E+308 is rounded up and names a
    // value slightly beyond the range, yet it has to read as DBL_MAX and neither fail nor become
    // infinite.
    const Fall faelle[] = {
        {"blank before a number", " 13", 13},
        {"blank before zero", " 0", 0},
        {"half", "1,5", 1.5},
        {"negative half", "-1,5", -1.5},
        {"year", "2001", 2001},
        {"zero", "0", 0},
        {"fraction below one", "0,25", 0.25},
        {"negative fraction below one", "-0,5", -0.5},
        {"big number form", "1E+300", 1e300},
        {"big number form with fraction digits", "-2,5E+20", -2.5e20},
        {"big number form at its smallest exponent", "1,5E+15", 1.5e15},
        {"fifteen significant digits", "0,123456789012345", 0.123456789012345},
        {"largest plain whole number", "999999999999999", 999999999999999.0},
        {"largest double rounded beyond the double range", "1,79769313486232E+308", DBL_MAX},
        {"negative digits of a whole number beyond 1E+15", "-1000000000000000", -1e15},
        {"blank before a whole number beyond 1E+15", " 1000000000000000", 1e15},
        {"smallest whole number with a sign position", "-9223372036854775808", -9223372036854775808.0},
        {"largest whole number with a sign position", " 9223372036854775807", 9223372036854775807.0},
        {"infinity", "Unendlich", std::numeric_limits<double>::infinity()},
        {"minus infinity", "-Unendlich", -std::numeric_limits<double>::infinity()},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        EXPECT_EQ(zahl_aus_text(f.text), f.wert);
    }
    // Stands outside the table because NaN is unequal to itself, so EXPECT_EQ could not confirm
    // it.
    EXPECT_TRUE(std::isnan(zahl_aus_text("NaN")));
}

TEST(ZahlAusText, AnderesIstFehler) {
    struct Fall {
        const char* fall;
        const char* text;
    };
    // Being readable is not enough; the text must be the one a writer would choose.
    // "1000000000000000" fails since zahl_text writes 1E+15 and zahl_text_vorzeichen would put a
    // blank in front. The blank belongs to whole numbers, as that function takes integers, so "
    // 1,5" and " 1E+300" fail. Digits behind a sign position must fit 64 bits: 9223372036854775808
    // is one past the maximum.
    const Fall faelle[] = {
        {"empty text", ""},
        {"leading zeros", "007"},
        {"decimal point", "1.5"},
        {"trailing zero", "1,50"},
        {"two blanks", "  5"},
        {"plus", "+5"},
        {"blank after", "5 "},
        {"blank alone", " "},
        {"minus alone", "-"},
        {"negative zero", "-0"},
        {"blank and minus", " -5"},
        {"comma without digits", "5,"},
        {"comma without whole part", ",5"},
        {"fraction of zeros", "0,0"},
        {"letters", "abc"},
        {"letters after digits", "12abc"},
        {"lower-case exponent", "1e+300"},
        {"exponent without sign", "1E300"},
        {"negative exponent", "1E-300"},
        {"exponent the writer never uses", "1E+5"},
        {"exponent with leading zero", "1E+015"},
        {"two digits before the comma in the big form", "12E+300"},
        {"zero mantissa", "0E+300"},
        {"exponent beyond the double range", "1E+400"},
        {"exponent alone", "E+300"},
        {"blank before the big form", " 1E+300"},
        {"blank before a fraction", " 1,5"},
        {"blank before a fraction below one", " 0,5"},
        {"comma in the big form with an exponent the writer never uses", "1,5E+14"},
        {"trailing zero in the big form", "1,50E+20"},
        {"lower-case infinity", "unendlich"},
        {"group separator", "1.000"},
        {"whole number from 1E+15 on without the power of ten", "1000000000000000"},
        {"sixteen digits of a whole number", "1234567890123456"},
        {"seventeen significant digits in a fraction", "0,12345678901234567"},
        {"seventeen significant digits in the big form", "1,2345678901234567E+20"},
        {"sixteen significant digits in a fraction", "0,1234567890123456"},
        {"exponent with a leading zero below the big form", "1E+05"},
        {"exponent without sign at the big form's smallest exponent", "1E15"},
        {"lower-case exponent at the big form's smallest exponent", "1e+15"},
        {"leading zero before a fraction", "01,5"},
        {"negative zero fraction", "-0,0"},
        {"leading zeros after a blank", " 007"},
        {"leading zeros after a minus", "-007"},
        {"plus in the big form", "+1E+15"},
        {"lower-case not a number", "nan"},
        {"infinity as from_chars reads it", "inf"},
        {"whole number beyond the sign position's range", " 9223372036854775808"},
        {"negative whole number beyond the sign position's range", "-9223372036854775809"},
        {"tab before a number", "\t5"},
        {"comma before the exponent", "1,E+15"},
        {"exponent beyond the double range with the largest double's digits", "1,79769313486232E+309"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        try {
            (void)zahl_aus_text(f.text);
            ADD_FAILURE() << "no Fehler for \"" << f.text << '"';
        } catch (const Fehler& e) {
            EXPECT_EQ(e.nummer, fehlernummer::keine_zahl);
        }
    }
}

TEST(ZahlAusText, JederGeschriebeneTextKommtZurueck) {
    // Includes the ends of the range: the largest double, the smallest normal one and the smallest
    // of all, 4.94e-324, which zahl_text writes as a long fraction.
    const double zahlen[] = {0,       -0.0,     1,        -1,          1.5,     0.1 + 0.2, 1.0 / 3.0,
                             -2.0 / 3.0, 1e-5,  123.456,  999999999999999.0, 1e15, 1.5e20, -9.87654321e250,
                             DBL_MAX, -DBL_MAX, DBL_MIN,  4.9406564584124654e-324, 1.7976931348623155e308};
    for (double zahl : zahlen) {
        const std::string text = zahl_text(zahl);
        const double zurueck = zahl_aus_text(text);
        // It is the text that must survive, not the exact double, because 15 digits do not
        // identify one: 1.7976931348623155e308 and DBL_MAX share the text 1,79769313486232E+308.
        EXPECT_EQ(zahl_text(zurueck), text) << zahl;
        // Rounding to 15 digits moves a value by at most 5e-15 of its size, which fits the allowed
        // 1e-14. For 0 and for the smallest double the product is 0, so those must come back
        // exactly.
        EXPECT_NEAR(zurueck, zahl, std::fabs(zahl) * 1e-14) << text;
    }
    for (std::int64_t zahl : {std::int64_t{0}, std::int64_t{5}, std::int64_t{-5},
                              std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()}) {
        // The cast rounds the maximum, 9223372036854775807, to the nearest double, 2 to the power
        // of 63. The reader has to round the 19 digits the same way.
        EXPECT_EQ(zahl_aus_text(zahl_text_vorzeichen(zahl)), static_cast<double>(zahl)) << zahl;
    }
}

// Every magnitude a double reaches: the text zahl_text writes reads back to
// the same whole part through both readers, and normalising it keeps that
// whole part, so a field's number never shrinks when it is normalised again.
TEST(ZahlText, JedeGroessenordnungKommtGanzZurueck) {
    for (int potenz = 0; potenz <= 308; ++potenz) {
        for (const double mantisse : {1.0, 1.5, 9.99999999999999, 1.23456789012345, 9.9999999999999999}) {
            for (const double vorzeichen : {1.0, -1.0}) {
                const double zahl = vorzeichen * mantisse * std::pow(10.0, potenz);
                // At the power 308 the mantissas close to 10 pass the limit of about 1.8e308 and
                // turn infinite. Infinity has a text of its own and no whole part to compare.
                if (!std::isfinite(zahl)) {
                    continue;
                }
                const std::string text = zahl_text(zahl);
                SCOPED_TRACE(text);
                // zahl_aus_text reads the fraction too, so its truncated result is the reference
                // for zahl_wert, which stops at the comma of a plain number: 123,456789012345
                // gives 123 both ways.
                const double ganz = std::trunc(zahl_aus_text(text));
                EXPECT_EQ(std::trunc(zahl_wert(text)), ganz);
                // One more pass through zahl_wert and zahl_text must give the text of the whole
                // part. A reader that stopped at the comma of 1,5E+20 would give 1 here and shrink
                // the number.
                EXPECT_EQ(zahl_text(zahl_wert(text)), zahl_text(ganz));
            }
        }
    }
    for (const double zahl : {DBL_MAX, -DBL_MAX}) {
        // Exact despite the rounded text: the 15 digits point beyond the range, and the reader
        // stops at the largest double.
        EXPECT_EQ(zahl_wert(zahl_text(zahl)), zahl);
    }
}

TEST(ZahlText, ZweimalNormalisiertBleibtGleich) {
    // The first pass reads the point as decimal sign and writes "1,5"; the second stops at that
    // comma and writes "1". Going back through zahl_aus_text, as two lines further down, keeps the
    // fraction.
    EXPECT_EQ(zahl_text(zahl_wert(zahl_text(zahl_wert("1.5")))), "1");
    EXPECT_EQ(zahl_text(zahl_wert("1.5")), "1,5");
    EXPECT_EQ(zahl_text(zahl_aus_text(zahl_text(zahl_wert("1.5")))), "1,5");
    // Sixteen nines round to 1E+16 in the first pass, and that form reads back whole, so the
    // second pass changes nothing.
    EXPECT_EQ(zahl_text(zahl_wert(zahl_text(zahl_wert("-9999999999999999")))), "-1E+16");
}

}  // namespace
