// Start-up: the month of today laid out, highlighted and described.
#include "fenster_fixture.h"

#include "oberflaeche/grundlagen/masse.h"

namespace {

// The captions of all 37 cells for a month of `laenge` days whose first day
// lies in cell `erste_zelle`.
std::vector<std::string> monatsraster(int erste_zelle, int laenge)
{
    // Cells outside the month keep the empty string. The first cell and the length may together
    // reach 37 at most: 6 + 31 fills the last cell, index 36.
    std::vector<std::string> texte(raster::zellen);
    for (int tag = 1; tag <= laenge; ++tag)
        texte[erste_zelle + tag - 1] = std::to_string(tag);
    return texte;
}

// The first string of a row initialises the base Fall, the rest follow in the order of the
// members.
struct Start : Fall {
    const char* heute;
    int erste_zelle;
    int laenge;
    int markierte_zelle;
    const char* headline;
    // One label for each week row, with a leading space and a point, or an empty string where the
    // row has no number.
    std::vector<std::string> wochen;
    // One more than the month's length in each row, for example 32 after 31 days and 29 after 28.
    int tag_zaehler;
};

using StartTest = Tabelle<Start, HauptFormTest>;

}  // namespace

TEST_P(StartTest, LaysOutTodaysMonth)
{
    const Start& s = GetParam();
    starten(s.heute);

    EXPECT_EQ(zellentexte(), monatsraster(s.erste_zelle, s.laenge));
    // The highlight is read from the cells, then from the state below, as the two are kept
    // separately and must agree after a start.
    EXPECT_EQ(markierte_zellen(), std::vector<int>{s.markierte_zelle});
    EXPECT_EQ(form->zustand().markiert, s.markierte_zelle);
    EXPECT_EQ(headline(), s.headline);
    EXPECT_EQ(wochennummern(), s.wochen);
    EXPECT_EQ(form->zustand().aktuelles_datum, datum_format(datum_aus_text(s.heute), "dd.mm.yyyy"));
    EXPECT_EQ(form->zustand().tag_zaehler, s.tag_zaehler);
    EXPECT_EQ(leiste("k_sh_monat")->value(), monat_von(s.heute));
    EXPECT_EQ(leiste("k_sh_jahr")->value(), jahr_von(s.heute));
    // The entry boxes show plain numbers, so 01.01.100 gives 1, 1 and 100, while the headline
    // writes the day with two digits.
    EXPECT_EQ(textfeld("k_t_tag")->text_wert(), std::to_string(tag_von(s.heute)));
    EXPECT_EQ(textfeld("k_t_monat")->text_wert(), std::to_string(monat_von(s.heute)));
    EXPECT_EQ(textfeld("k_t_jahr")->text_wert(), std::to_string(jahr_von(s.heute)));
    EXPECT_TRUE(aufzeichnung.meldungen.empty());
}

// The highlighted cell is the first cell plus the day less 1: 17.01.2001 gives 0 + 17 - 1 = 16,
// and 31.08.2010 gives 6 + 31 - 1 = 36. Six week labels are expected whatever the length, even for
// February 2010, whose 28 days fill just four rows. January has its own row because the month bar
// need not move there.
INSTANTIATE_TEST_SUITE_P(
    Monate, StartTest,
    ::testing::Values(
        Start{"January, where the month bar already shows 1", "17.01.2001", 0, 31, 16, "17. Januar 2001",
              {" 1.", " 2.", " 3.", " 4.", " 5.", " 6."}, 32},
        Start{"31 May 2001 in the one centred cell", "31.05.2001", 1, 31, 31, "31. Mai 2001",
              {" 18.", " 19.", " 20.", " 21.", " 22.", " 23."}, 32},
        Start{"a 28-day February beginning on a Monday", "10.02.2010", 0, 28, 9, "10. Februar 2010",
              {" 5.", " 6.", " 7.", " 8.", " 9.", " 10."}, 29},
        Start{"a 31-day month beginning on a Sunday fills the last cell", "31.08.2010", 6, 31, 36,
              "31. August 2010", {" 31.", " 32.", " 33.", " 34.", " 35.", " 36."}, 32},
        Start{"a leap February", "29.02.2004", 6, 29, 34, "29. Februar 2004",
              {" 5.", " 6.", " 7.", " 8.", " 9.", " 10."}, 30},
        Start{"the first day of the range", "01.01.100", 4, 31, 4, "01. Januar 100",
              {"", " 1.", " 2.", " 3.", " 4.", " 5."}, 32},
        Start{"the last day of the range", "31.12.9999", 2, 31, 32, "31. Dezember 9999",
              {" 48.", " 49.", " 50.", " 51.", " 52.", " 53."}, 32}),
    NachFall());

TEST_F(HauptFormTest, OnlyTodaysCellKeepsABorderAfterStart)
{
    starten("31.05.2001");
    // May 2001 begins in cell 1, so the 31st lies in cell 31. Every other cell is checked too, so
    // a border left over from building the window would show.
    for (int i = 0; i < raster::zellen; ++i)
        EXPECT_EQ(hat_rahmen(*zelle(i)), i == 31) << "cell " << i;
    for (int i = 0; i < raster::wochenzeilen; ++i)
        EXPECT_FALSE(hat_rahmen(*kw(i))) << "week label " << i;
}

TEST_F(HauptFormTest, SearchListsArePresetToFridayThe13th)
{
    starten("31.05.2001");
    Auswahlliste* tage = liste("k_k_ausw_tag");
    // Stops the test before an index beyond a shorter list is read.
    ASSERT_EQ(tage->count(), 31);
    EXPECT_EQ(tage->itemText(0).toStdString(), " 1");
    EXPECT_EQ(tage->itemText(30).toStdString(), " 31");
    EXPECT_EQ(tage->gewaehlter_text(), " 13");
    Auswahlliste* monate = liste("k_k_ausw_monat");
    // "egal" comes before the twelve months, so an entry's index is the month's number: 3 is März.
    ASSERT_EQ(monate->count(), 13);
    EXPECT_EQ(monate->gewaehlter_text(), "egal");
    EXPECT_EQ(monate->itemText(3).toStdString(), "März");
    Auswahlliste* wochentage = liste("k_k_ausw_wotag");
    ASSERT_EQ(wochentage->count(), 7);
    // Sonnabend comes last here, unlike in the grid, whose rows end with Sunday.
    EXPECT_EQ(wochentage->itemText(6).toStdString(), "Sonnabend");
    EXPECT_EQ(wochentage->gewaehlter_text(), "Freitag");
}

TEST_F(HauptFormTest, ActivatingAgainLeavesTheSameState)
{
    starten("31.05.2001");
    form->monat_aufbauen();
    // A copy, not a reference: the second call changes the window's own state, which would
    // otherwise be compared with itself.
    const Zustand einmal = form->zustand();
    const auto zellen = zellentexte();
    form->monat_aufbauen();
    EXPECT_EQ(zellentexte(), zellen);
    EXPECT_EQ(markierte_zellen(), std::vector<int>{31});
    EXPECT_EQ(form->zustand().aktuelles_datum, einmal.aktuelles_datum);
    EXPECT_EQ(form->zustand().monatserster, einmal.monatserster);
    // The leading space must not pile up when the month is laid out again.
    EXPECT_EQ(form->zustand().datum_text, " 31.05.2001");
    EXPECT_EQ(form->zustand().markiert, einmal.markiert);
    EXPECT_EQ(headline(), "31. Mai 2001");
}

TEST_F(HauptFormTest, StartsCompactAndExpandsToTheWholeLayout)
{
    starten("31.05.2001");
    Schaltflaeche* mehr = finde<Schaltflaeche>(QStringLiteral("k_c_mehr"));
    EXPECT_EQ(form->innen()->size(), QSize(twips_zu_px(4010), twips_zu_px(5025)));
    EXPECT_TRUE(mehr->isVisible());

    klicken("k_c_mehr");
    EXPECT_EQ(form->innen()->size(), QSize(twips_zu_px(6435), twips_zu_px(5925)));
    EXPECT_FALSE(mehr->isVisible());
    EXPECT_TRUE(finde<Schaltflaeche>(QStringLiteral("k_c_weniger"))->isVisible());

    klicken("k_c_weniger");
    // Shrinking has to give back the exact starting size, so that switching to and fro does not
    // make the window drift.
    EXPECT_EQ(form->innen()->size(), QSize(twips_zu_px(4010), twips_zu_px(5025)));
    EXPECT_TRUE(mehr->isVisible());
}
