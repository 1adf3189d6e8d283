// Paging through months and years with the scroll bars.
#include "fenster_fixture.h"

namespace {

// Sets the month or year bar to a value and checks that the date, its written forms and the marked
// cell follow together. The rows hold today, the bar, its new value and the state expected after
// it; the single tests below cover what a row cannot, such as two scrolls in a row, a thumb being
// dragged or a cell pressed before. Cells count from 0 with Monday first, so a day's cell depends
// on the weekday its month begins on.
struct Blaettern : Fall {
    const char* heute;
    const char* leiste;
    int wert;
    const char* ergebnis;
    // This form pads the month with a blank and the year with zeros to four digits, as in "28.
    // 2.2001" and "15.05.0100", while ergebnis has "28.02.2001" and "15.05.100".
    const char* datum_text;
    const char* headline;
    // Day plus the empty cells before the 1st, less one: February 2001 begins on a Thursday, so
    // the 28th is in cell 28 + 3 - 1 = 30.
    int zelle;
};

using BlaetternTest = Tabelle<Blaettern, HauptFormTest>;

}  // namespace

TEST_P(BlaetternTest, MovesTheDateIntoTheBarsMonthOrYear)
{
    const Blaettern& b = GetParam();
    starten(b.heute);
    leiste(b.leiste)->setze_wert(b.wert);

    EXPECT_EQ(form->zustand().aktuelles_datum, b.ergebnis);
    EXPECT_EQ(form->zustand().datum_text, b.datum_text);
    EXPECT_EQ(headline(), b.headline);
    // Comparing the whole list also catches a mark left behind on the old day's cell.
    EXPECT_EQ(markierte_zellen(), std::vector<int>{b.zelle});
    EXPECT_EQ(zelle(b.zelle)->text_wert(), std::to_string(tag_von(b.ergebnis)));
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, BlaetternTest,
    ::testing::Values(
        Blaettern{"31 January into February steps back to the 28th", "31.01.2001", "k_sh_monat", 2, "28.02.2001",
                  "28. 2.2001", "28. Februar 2001", 30},
        Blaettern{"29 February 2004 into 2005 becomes the 28th", "29.02.2004", "k_sh_jahr", 2005, "28.02.2005",
                  "28.02.2005", "28. Februar 2005", 28},
        Blaettern{"31 March into April becomes the 30th", "31.03.2001", "k_sh_monat", 4, "30.04.2001",
                  "30. 4.2001", "30. April 2001", 35},
        Blaettern{"December is written without a blank", "15.05.2001", "k_sh_monat", 12, "15.12.2001",
                  "15.12.2001", "15. Dezember 2001", 19},
        Blaettern{"September is written with a blank", "15.05.2001", "k_sh_monat", 9, "15.09.2001",
                  "15. 9.2001", "15. September 2001", 19},
        Blaettern{"the year 100 is written with leading zeros", "15.05.2001", "k_sh_jahr", 100, "15.05.100",
                  "15.05.0100", "15. Mai 100", 19},
        Blaettern{"the year 9999", "31.12.2001", "k_sh_jahr", 9999, "31.12.9999", "31.12.9999", "31. Dezember 9999", 32}),
    NachFall());

TEST_F(HauptFormTest, AShortenedDayStaysShortWhenScrollingBack)
{
    starten("31.01.2001");
    leiste("k_sh_monat")->setze_wert(2);
    leiste("k_sh_monat")->setze_wert(1);
    // The shortened day becomes the current one and the 31 is not remembered: 31 January, 28
    // February, 28 January.
    EXPECT_EQ(form->zustand().aktuelles_datum, "28.01.2001");
}

TEST_F(HauptFormTest, AScrollEmptiesCellsTheNewMonthDoesNotUse)
{
    starten("31.08.2010");  // fills cells 6 to 36
    leiste("k_sh_monat")->setze_wert(2);  // February 2010 fills cells 0 to 27
    for (int i = 28; i < raster::zellen; ++i)
        EXPECT_EQ(zelle(i)->text_wert(), "") << "cell " << i;
    // The counter ends one past the month's last day, and the checked text holds that same day,
    // which February 2010 does not have.
    EXPECT_EQ(form->zustand().tag_zaehler, 29);
    EXPECT_EQ(form->zustand().pruef_text, " 29. 2.2010");
}

TEST_F(HauptFormTest, TrackClicksMoveByTheLargeStepAndStopAtTheEnds)
{
    starten("15.05.2001");
    Bildlaufleiste* jahr = leiste("k_sh_jahr");
    Bildlaufleiste* monat = leiste("k_sh_monat");

    // The page steps are 5 years and 3 months, so 2001 becomes 2006 and May becomes February; from
    // there 2 - 3 is cut to 1.
    jahr->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(form->zustand().aktuelles_datum, "15.05.2006");
    monat->triggerAction(QAbstractSlider::SliderPageStepSub);
    EXPECT_EQ(form->zustand().aktuelles_datum, "15.02.2006");
    monat->triggerAction(QAbstractSlider::SliderPageStepSub);
    EXPECT_EQ(form->zustand().aktuelles_datum, "15.01.2006") << "the month bar stops at January";
    monat->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(form->zustand().aktuelles_datum, "15.01.2006") << "and does not wrap into the year before";

    // One short of the top, so that a step of five has to be cut to 9999.
    jahr->setze_wert(9998);
    jahr->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(form->zustand().aktuelles_datum, "15.01.9999");
}

TEST_F(HauptFormTest, DraggingTheThumbChangesNothingUntilItIsReleased)
{
    starten("15.05.2001");
    Bildlaufleiste* monat = leiste("k_sh_monat");
    monat->setSliderDown(true);
    // While the thumb is held only its position moves; the value, and with it the date, follows on
    // release. Otherwise the month would be laid out anew at each point of the drag.
    monat->setSliderPosition(9);
    EXPECT_EQ(form->zustand().aktuelles_datum, "15.05.2001");
    monat->setSliderDown(false);
    EXPECT_EQ(form->zustand().aktuelles_datum, "15.09.2001");
}

TEST_F(HauptFormTest, AScrollAfterAPressOnAnEmptyCellResetsThatCell)
{
    starten("15.03.2001");  // March 2001 begins on a Thursday: cell 2 is empty
    QTest::mousePress(zelle(2), Qt::LeftButton);
    // An empty cell has no day, so pressing it leaves no day marked, yet the date stays 15 March
    // and the scroll leads to 15 April.
    EXPECT_TRUE(markierte_zellen().empty());
    leiste("k_sh_monat")->setze_wert(4);
    EXPECT_FALSE(hat_rahmen(*zelle(2)));
    EXPECT_EQ(markierte_zellen(), std::vector<int>{20}) << "April 2001 begins on a Sunday";
}
