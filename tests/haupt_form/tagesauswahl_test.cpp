// Pressing a day, the clipboard, and the day difference of two dropped dates.
#include "fenster_fixture.h"

TEST_F(HauptFormTest, PressingACellOutsideTheMonthSelectsNothing)
{
    starten("15.03.2001");  // March 2001 begins on a Thursday
    // The 1st lies in cell 3, so cell 2 is an empty cell just before the month.
    QTest::mousePress(zelle(2), Qt::LeftButton);
    EXPECT_TRUE(markierte_zellen().empty());
    // The state records the pressed cell although no cell is highlighted, so this index alone does
    // not prove that a day is chosen. The current date is left as it was.
    EXPECT_EQ(form->zustand().markiert, 2);
    EXPECT_EQ(form->zustand().aktuelles_datum, "15.03.2001");
    EXPECT_EQ(headline(), "15. März 2001");
}

TEST_F(HauptFormTest, PressingADayMakesItCurrentWithAnyButton)
{
    for (Qt::MouseButton knopf : {Qt::LeftButton, Qt::RightButton}) {
        // A fresh window for each button, so that the right button too has to move the date from
        // the 15th.
        starten("15.03.2001");
        QTest::mousePress(zelle(6), knopf);
        // Checked before the button is released: the press alone chooses the day. Cell 6 holds 6 -
        // 2 = 4 March.
        EXPECT_EQ(markierte_zellen(), std::vector<int>{6});
        EXPECT_TRUE(hat_rahmen(*zelle(6)));
        EXPECT_EQ(form->zustand().aktuelles_datum, "04.03.2001");
        // This text puts a space before the day and drops its leading zero, unlike the current
        // date and the headline.
        EXPECT_EQ(form->zustand().datum_text, " 4.03.2001");
        EXPECT_EQ(headline(), "04. März 2001");
        QTest::mouseRelease(zelle(6), knopf);
    }
}

TEST_F(HauptFormTest, PressingTheHighlightedDayKeepsIt)
{
    starten("15.03.2001");
    // Cell 17 is the 15th, already current; a second press must not switch its highlight off.
    QTest::mousePress(zelle(17), Qt::LeftButton);
    EXPECT_EQ(markierte_zellen(), std::vector<int>{17});
    EXPECT_EQ(headline(), "15. März 2001");
}

TEST_F(HauptFormTest, CopyPutsTheCurrentDateOnTheClipboard)
{
    starten("15.03.2001");
    klicken("k_c_ok");
    EXPECT_EQ(aufzeichnung.zwischenablage, "15.03.2001");
    EXPECT_EQ(aufzeichnung.zwischenablage_geleert, 1);

    // Press and release are sent first, as they come before a real double-click, so the copy must
    // take the 4th and no longer the 15th.
    QTest::mousePress(zelle(6), Qt::LeftButton);
    QTest::mouseRelease(zelle(6), Qt::LeftButton);
    QTest::mouseDClick(zelle(6), Qt::LeftButton);
    EXPECT_EQ(aufzeichnung.zwischenablage, "04.03.2001") << "the press before the double-click chose the day";
}

TEST_F(HauptFormTest, AClipboardThatCannotBeWrittenIsReported)
{
    starten("15.03.2001");
    // Locked after the start, so that the copy is what meets the failure.
    aufzeichnung.zwischenablage_gesperrt = true;
    klicken("k_c_ok");
    ASSERT_EQ(aufzeichnung.meldungen.size(), 1u);
    EXPECT_EQ(aufzeichnung.meldungen[0].text, "Gesperrt. 521");
    EXPECT_EQ(aufzeichnung.zwischenablage, "") << "emptied before the failure";
    EXPECT_EQ(form->zustand().aktuelles_datum, "15.03.2001");
    // Other announcements are allowed, and so is none; only the report of a successful copy must
    // be missing.
    for (const std::string& ansage : angesagt)
        EXPECT_EQ(ansage.find("kopiert"), std::string::npos) << "the steps after the failure are skipped";
}

TEST_F(HauptFormTest, EnterCopiesAlsoFromTheEntryBoxesAndEscEnds)
{
    starten("15.03.2001");
    QTest::keyClicks(textfeld("k_t_tag"), QStringLiteral("4"));
    QTest::keyClick(textfeld("k_t_tag"), Qt::Key_Return);
    EXPECT_EQ(aufzeichnung.zwischenablage, "15.03.2001") << "Enter does not show the typed date";
    EXPECT_EQ(form->zustand().aktuelles_datum, "15.03.2001");

    QTest::keyClick(textfeld("k_t_tag"), Qt::Key_Escape);
    EXPECT_EQ(aufzeichnung.beendet, 1);
}

TEST_F(HauptFormTest, EnterPressesAFocusedButtonInstead)
{
    starten("15.03.2001");
    QTest::keyClick(finde<Schaltflaeche>(QStringLiteral("k_c_mehr")), Qt::Key_Return);
    EXPECT_FALSE(finde<Schaltflaeche>(QStringLiteral("k_c_mehr"))->isVisible());
    // The recording holds this text until something touches the clipboard, which tells "never
    // used" apart from "emptied".
    EXPECT_EQ(aufzeichnung.zwischenablage, "(unberührt)");
}

TEST_F(HauptFormTest, DropsShowTheDaysFromTheFirstFieldToTheSecond)
{
    starten("15.03.2001");
    Bezeichnung* feld1 = bezeichnung("k_l_datdiff_1");
    Bezeichnung* feld2 = bezeichnung("k_l_datdiff_2");
    Bezeichnung* ergebnis = bezeichnung("k_l_datdiff");
    // No drag is simulated: the day is chosen by a click, then the field is told directly that
    // something was dropped and takes the current date. The cell is worked out at each call
    // because the layout moves with the year: 4 March lies in cell 6 in 2001 and in cell 7 in
    // 2002.
    const auto ziehen = [&](int tag, Bezeichnung* ziel) {
        Rasterzelle* quelle = zelle(raster::zelle_von_tag(tag, form->zustand().versatz));
        QTest::mousePress(quelle, Qt::LeftButton);
        QTest::mouseRelease(quelle, Qt::LeftButton);
        ziel->ablegen();
    };

    ziehen(4, feld1);
    EXPECT_EQ(feld1->text_wert(), "04.03.2001");
    EXPECT_EQ(feld2->text_wert(), "hier ablegen");
    // One date alone gives no difference.
    EXPECT_EQ(ergebnis->text_wert(), "");

    ziehen(10, feld2);
    // The second field less the first: 10 - 4 = 6, then 1 - 4 = -3. A space stands where a
    // negative number has its sign, also before 0.
    EXPECT_EQ(ergebnis->text_wert(), " 6");
    ziehen(1, feld2);
    EXPECT_EQ(ergebnis->text_wert(), "-3");
    ziehen(4, feld2);
    EXPECT_EQ(ergebnis->text_wert(), " 0");

    // Field 2 still holds 04.03.2001. No 29 February lies between the two dates, so the difference
    // is 365 days, negative because field 1 is now the later one.
    leiste("k_sh_jahr")->setze_wert(2002);
    ziehen(4, feld1);
    EXPECT_EQ(feld1->text_wert(), "04.03.2002");
    EXPECT_EQ(ergebnis->text_wert(), "-365") << "a new date in field 1 counts against field 2";
}

namespace {

// A click on the grid, wherever the focus was: Enter then copies the day
// clicked, also where a focused button would have taken Enter for itself.
struct KlickUndEnter : Fall {
    // The object name of the control that has the focus before the click.
    const char* fokus_vorher;
    int zelle;
    const char* kopiert;
};

using KlickUndEnterTest = Tabelle<KlickUndEnter, HauptFormTest>;

}  // namespace

TEST_P(KlickUndEnterTest, AClickOnADayFocusesTheGridSoThatEnterCopiesIt)
{
    const KlickUndEnter& k = GetParam();
    starten("15.03.2001");  // March 2001 begins on a Thursday: day d in cell d + 2
    finde<QWidget>(QString::fromUtf8(k.fokus_vorher))->setFocus();
    QTest::mouseClick(zelle(k.zelle), Qt::LeftButton);
    ASSERT_NE(form->focusWidget(), nullptr);
    // The grid takes the focus, not the single cell that was clicked.
    EXPECT_EQ(form->focusWidget()->objectName().toStdString(), "k_frame7");

    // Sent to whichever control really has the focus, so the key takes the way it would take for a
    // user.
    QTest::keyClick(form->focusWidget(), Qt::Key_Return);
    EXPECT_EQ(aufzeichnung.zwischenablage, k.kopiert);
}

// Cell 6 is the 4th and cell 20 the 18th. Cell 2 lies before the 1st, so the click only moves the
// focus and Enter copies the start date.
INSTANTIATE_TEST_SUITE_P(
    Faelle, KlickUndEnterTest,
    ::testing::Values(KlickUndEnter{"from Heute a button that would take Enter", "k_c_heute", 6, "04.03.2001"},
                      KlickUndEnter{"from the year bar", "k_sh_jahr", 20, "18.03.2001"},
                      KlickUndEnter{"a cell outside the month copies the current date", "k_c_heute", 2,
                                    "15.03.2001"}),
    NachFall());
