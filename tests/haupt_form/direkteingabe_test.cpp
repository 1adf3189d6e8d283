// Direct entry of a date, and "Heute".
#include "fenster_fixture.h"

namespace {

// Covers the boxes for day, month and year: what each makes of a pasted text, how it marks its
// text when entered, and which date the three give together. Cleaning goes box by box, so a box
// can hold a number that makes no date; only when the date is to be shown are the three judged as
// one, and today replaces a combination that is none. The last tests check that a jump and "Heute"
// bring the headline, weeks, cells and mark along.
struct Normalisierung : Fall {
    // The same text goes into all three boxes; the other fields hold what each makes of it.
    const char* vorher;
    const char* tag;
    const char* monat;
    const char* jahr;
};

using NormalisierungTest = Tabelle<Normalisierung, HauptFormTest>;

}  // namespace

// The current date is 15.05.2001 throughout.
TEST_P(NormalisierungTest, EachBoxCleansItsOwnText)
{
    const Normalisierung& n = GetParam();
    starten("15.05.2001");
    const std::pair<const char*, const char*> erwartet[] = {
        {"k_t_tag", n.tag}, {"k_t_monat", n.monat}, {"k_t_jahr", n.jahr}};
    // Before the paste the boxes stand at 15, 5 and 2001. An entry a box does not accept falls
    // back to that part of the current date, so 32 gives 15 as a day and 13 gives 5 as a month.
    for (const auto& [name, ergebnis] : erwartet) {
        Textfeld* feld = textfeld(name);
        einfuegen(feld, n.vorher);
        EXPECT_EQ(feld->text_wert(), ergebnis) << name;
    }
}

// Zero is kept as a day or month but not as a year, where 2001 returns. Negative numbers stay in
// all three boxes and are turned down only when the date is shown.
INSTANTIATE_TEST_SUITE_P(
    Texte, NormalisierungTest,
    ::testing::Values(Normalisierung{"emptied", "", "0", "0", "2001"},
                      Normalisierung{"zero", "0", "0", "0", "2001"},
                      Normalisierung{"a lone minus sign", "-", "0", "0", "2001"},
                      Normalisierung{"letters", "ab", "0", "0", "2001"},
                      Normalisierung{"a leading zero goes", "07", "7", "7", "7"},
                      Normalisierung{"trailing letters go", "1a", "1", "1", "1"},
                      Normalisierung{"13 is no month", "13", "13", "5", "13"},
                      Normalisierung{"31 is the highest day", "31", "31", "5", "31"},
                      Normalisierung{"32 is no day", "32", "15", "5", "32"},
                      Normalisierung{"negative numbers stay", "-3", "-3", "-3", "-3"},
                      Normalisierung{"a fraction keeps its whole part; too long for day and month", "1.5", "15", "5", "1"},
                      Normalisierung{"a fraction below one becomes zero", ".5", "0", "0", "2001"}),
    NachFall());

TEST_F(HauptFormTest, TheDayAndMonthBoxesTakeNoFourDigitText)
{
    starten("15.05.2001");
    einfuegen(textfeld("k_t_tag"), "2001");
    einfuegen(textfeld("k_t_jahr"), "2001");
    // A text too long for the box is refused whole, not cut to "20", so the 15 stays.
    EXPECT_EQ(textfeld("k_t_tag")->text_wert(), "15");
    EXPECT_EQ(textfeld("k_t_jahr")->text_wert(), "2001");
}

namespace {

// However the focus comes into a box, its whole text is selected, so that the
// first key replaces it, and the cursor stays at the start, where a screen
// reader reads the line from; Qt's own selection on Tab puts it at the end.
struct Betreten : Fall {
    const char* von;  // nullptr: a click
    // With Shift the Tab key walks backwards, which is how the year box is reached from Zeigen.
    Qt::KeyboardModifiers zusatz;
    const char* feld;
    const char* text;
};

using BetretenTest = Tabelle<Betreten, HauptFormTest>;

}  // namespace

TEST_P(BetretenTest, EnteringABoxSelectsItsWholeText)
{
    const Betreten& b = GetParam();
    starten("15.05.2001");
    klicken("k_c_mehr");
    // Only an active window hands the focus over with its focus-in events.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    Textfeld* feld = textfeld(b.feld);
    if (b.von == nullptr) {
        QTest::mouseClick(feld, Qt::LeftButton, {}, QPoint(5, 5));
    } else {
        QWidget* von = finde<QWidget>(QString::fromUtf8(b.von));
        // The start needs the focus first, since Tab moves on from the focused control.
        von->setFocus();
        QTest::keyClick(von, Qt::Key_Tab, b.zusatz);
    }
    // The box marks its text once its new focus has been reported.
    QCoreApplication::processEvents();
    // Without this a wrong tab order would show up only as a puzzling difference in the selected
    // text.
    ASSERT_EQ(form->focusWidget(), feld);
    EXPECT_EQ(feld->selectedText().toStdString(), b.text);
    EXPECT_EQ(feld->cursorPosition(), 0);
}

// The rows also fix parts of the tab order: k_c_ok before the day box, the day before the month,
// and the year box right before k_c_zeigen1.
INSTANTIATE_TEST_SUITE_P(
    Wege, BetretenTest,
    ::testing::Values(Betreten{"a click into the year box", nullptr, Qt::NoModifier, "k_t_jahr", "2001"},
                      Betreten{"Tab from the day box into the month box", "k_t_tag", Qt::NoModifier, "k_t_monat", "5"},
                      Betreten{"Tab from Datum in Zwischenablage into the day box", "k_c_ok", Qt::NoModifier,
                               "k_t_tag", "15"},
                      Betreten{"Shift Tab from Zeigen back into the year box", "k_c_zeigen1", Qt::ShiftModifier,
                               "k_t_jahr", "2001"}),
    NachFall());

namespace {

struct Eingabe : Fall {
    const char* tag;
    const char* monat;
    const char* jahr;
    // Always in the date's own form: two digits for day and month, the year unpadded, as in
    // "05.03.999".
    const char* ergebnis;
};

using ZeigenTest = Tabelle<Eingabe, HauptFormTest>;

}  // namespace

TEST_P(ZeigenTest, ShowsTheEnteredDateOrElseToday)
{
    const Eingabe& e = GetParam();
    starten("15.05.2001");
    klicken("k_c_mehr");
    gehe_zu(e.tag, e.monat, e.jahr);

    EXPECT_EQ(form->zustand().aktuelles_datum, e.ergebnis);
    // The bars have to follow even when the entry falls back to today, or the next scroll would
    // start from a wrong month or year.
    EXPECT_EQ(leiste("k_sh_monat")->value(), monat_von(e.ergebnis));
    EXPECT_EQ(leiste("k_sh_jahr")->value(), jahr_von(e.ergebnis));
    ASSERT_EQ(markierte_zellen().size(), 1u);
    // The one marked cell in the window must be the cell the state names.
    EXPECT_EQ(markierte_zellen()[0], form->zustand().markiert);
    EXPECT_EQ(zelle(form->zustand().markiert)->text_wert(), std::to_string(tag_von(e.ergebnis)));
    EXPECT_EQ(textfeld("k_t_tag")->text_wert(), e.tag) << "the boxes keep what was typed";
    EXPECT_TRUE(aufzeichnung.meldungen.empty()) << "an entry that is no date is no failure";
}

// A year needs at least three digits here: 999 is taken, 99 is no date and gives today.
INSTANTIATE_TEST_SUITE_P(
    Eingaben, ZeigenTest,
    ::testing::Values(Eingabe{"a valid date", "5", "3", "2001", "05.03.2001"},
                      Eingabe{"31 February gives today", "31", "2", "2001", "15.05.2001"},
                      Eingabe{"day zero gives today", "0", "3", "2001", "15.05.2001"},
                      Eingabe{"a negative day gives today", "-3", "3", "2001", "15.05.2001"},
                      Eingabe{"a negative year gives today", "5", "3", "-1", "15.05.2001"},
                      Eingabe{"a three-digit year", "5", "3", "999", "05.03.999"},
                      Eingabe{"a two-digit year is no date", "5", "3", "99", "15.05.2001"},
                      Eingabe{"the last day of the range", "31", "12", "9999", "31.12.9999"}),
    NachFall());

TEST_F(HauptFormTest, AJumpToAnotherYearRewritesHeadlineAndWeeks)
{
    starten("15.05.2001");
    gehe_zu("10", "8", "2010");
    EXPECT_EQ(headline(), "10. August 2010");
    // August 2010 begins on a Sunday, so its 1st stands alone in the first row. That week is
    // number 31 when the week holding 1 January counts as the first.
    EXPECT_EQ(wochennummern(), (std::vector<std::string>{" 31.", " 32.", " 33.", " 34.", " 35.", " 36."}));
}

TEST_F(HauptFormTest, HeuteReturnsFromAnotherYearAndFromTheSameMonth)
{
    starten("15.05.2001");
    // Kept for comparison: after a detour to February 2007, which has another length and offset,
    // each cell must read as before.
    const auto zellen = zellentexte();
    leiste("k_sh_jahr")->setze_wert(2007);
    leiste("k_sh_monat")->setze_wert(2);
    klicken("k_c_heute");
    EXPECT_EQ(form->zustand().aktuelles_datum, "15.05.2001");
    EXPECT_EQ(zellentexte(), zellen);
    EXPECT_EQ(markierte_zellen(), std::vector<int>{15});
    EXPECT_EQ(headline(), "15. Mai 2001");

    // Cell 3 is 3 May, so here the month already fits and "Heute" only has to move the mark back
    // to cell 15.
    QTest::mousePress(zelle(3), Qt::LeftButton);
    klicken("k_c_heute");
    EXPECT_EQ(form->zustand().aktuelles_datum, "15.05.2001");
    EXPECT_EQ(markierte_zellen(), std::vector<int>{15});
}
