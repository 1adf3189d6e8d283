/*
 * Checks how datum_format turns a day and a pattern into text. The elements are dd, mm, mmmm, yyyy
 * and ww; whatever else stands in the pattern is copied as it is. The table runs over days chosen
 * for their one-digit and two-digit parts, and a last test passes the day as text instead of as a
 * Datum.
 */
#include "datum/datumstext.h"

#include <gtest/gtest.h>

namespace {

struct Fall {
    const char* fall;
    Datum datum;
    const char* muster;
    const char* erwartet;
};

TEST(DatumFormat, Muster) {
    const Datum fuenfter_januar = *Datum::aus_teilen(2001, 1, 5);
    const Datum erster_dezember = *Datum::aus_teilen(2001, 12, 1);
    // Shows that yyyy does not pad: the year 100 comes out with three digits, while dd and mm do
    // pad to two.
    const Datum jahr_100 = *Datum::aus_teilen(100, 1, 5);
    // A run of m is read from the left, longest element first: mmmmm is mmmm and a copied m, mmm
    // is mm and a copied m. A week is not padded, so ww gives 1 in January and 48 in December.
    const Fall faelle[] = {
        {"canonical form in January", fuenfter_januar, "dd.mm.yyyy", "05.01.2001"},
        {"long form in January", fuenfter_januar, "dd. mmmm yyyy", "05. Januar 2001"},
        {"day with point", fuenfter_januar, "dd.", "05."},
        {"year after a blank", fuenfter_januar, " yyyy", " 2001"},
        {"week after a blank", fuenfter_januar, " ww", " 1"},
        {"canonical form in December", erster_dezember, "dd.mm.yyyy", "01.12.2001"},
        {"long form in December", erster_dezember, "dd. mmmm yyyy", "01. Dezember 2001"},
        {"two-digit week", erster_dezember, " ww", " 48"},
        {"three-digit year in the canonical form", jahr_100, "dd.mm.yyyy", "05.01.100"},
        {"three-digit year in the long form", jahr_100, "dd. mmmm yyyy", "05. Januar 100"},
        {"umlaut in the month name", *Datum::aus_teilen(2001, 3, 5), "mmmm", "März"},
        {"three m are mm and a copied m", fuenfter_januar, "mmm", "01m"},
        {"five m are the name and a copied m", fuenfter_januar, "mmmmm", "Januarm"},
        {"two y are copied", fuenfter_januar, "yy", "yy"},
        {"single letters are copied", fuenfter_januar, "d m y w", "d m y w"},
        {"other characters are copied", fuenfter_januar, "Tag dd/mm (KW ww)", "Tag 05/01 (KW 1)"},
        {"empty pattern", fuenfter_januar, "", ""},
        {"upper-case letters are no elements", fuenfter_januar, "DD.MM.YYYY", "DD.MM.YYYY"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        EXPECT_EQ(datum_format(f.datum, f.muster), f.erwartet);
    }
}

TEST(DatumFormat, NimmtTexte) {
    // The text is read as a date first, so a blank and missing zeros in the input do not show in
    // the output.
    EXPECT_EQ(datum_format(" 5.1.2001", "dd.mm.yyyy"), "05.01.2001");
    EXPECT_EQ(datum_format("05. März 2001", "dd.mm.yyyy"), "05.03.2001");
}

}  // namespace
