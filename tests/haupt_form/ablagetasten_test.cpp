// The drop fields by keyboard and from other programs.
#include "fenster_fixture.h"

#include "oberflaeche/steuerelemente/ablagefeld.h"

namespace {

// Checks how a date gets into the two drop fields by Space, by a paste and by a text dragged in,
// and how k_l_datdiff then counts the days from field 1 to field 2. Each test begins with starten,
// which gives the day the calendar opens on. The rows pair a text with what a field shows
// afterwards; the same rows run through the recorded clipboard into field 2 and as a drag into
// field 1.
struct Ablagetext : Fall {
    const char* text;
    const char* feld;  // what the field then shows
};

class AblagefeldTest : public HauptFormTest {
protected:
    Ablagefeld* feld(int nummer) const { return finde<Ablagefeld>(QStringLiteral("k_l_datdiff_%1").arg(nummer)); }
    std::string ergebnis() const { return bezeichnung("k_l_datdiff")->text_wert(); }
};

using AblagetextTest = Tabelle<Ablagetext, AblagefeldTest>;

}  // namespace

TEST_F(AblagefeldTest, SpacePutsTheCurrentDateInAsDroppingItsDayWould)
{
    starten("15.03.2001");
    QTest::keyClick(feld(1), Qt::Key_Space);
    EXPECT_EQ(feld(1)->text_wert(), "15.03.2001");
    EXPECT_EQ(ergebnis(), "") << "field 2 holds no date yet";

    // The cell of day 4 depends on the month's offset, so it is worked out instead of written
    // down. Space then takes the pressed day, not today: 4 - 15 gives -11.
    QTest::mousePress(zelle(raster::zelle_von_tag(4, form->zustand().versatz)), Qt::LeftButton);
    QTest::keyClick(feld(2), Qt::Key_Space);
    EXPECT_EQ(feld(2)->text_wert(), "04.03.2001");
    EXPECT_EQ(ergebnis(), "-11");

    QTest::keyClick(feld(1), Qt::Key_Space);
    EXPECT_EQ(feld(1)->text_wert(), "04.03.2001");
    // A blank stands where a negative result has its minus sign, hence " 0" here and " 17" below.
    EXPECT_EQ(ergebnis(), " 0") << "a new date in field 1 counts against field 2";
    EXPECT_TRUE(aufzeichnung.meldungen.empty());
}

TEST_P(AblagetextTest, CtrlVTakesAClipboardDate)
{
    const Ablagetext& t = GetParam();
    starten("15.03.2001");
    aufzeichnung.zwischenablage = t.text;
    QTest::keyClick(feld(2), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(feld(2)->text_wert(), t.feld);
    // "hier ablegen" is what a field without a date shows, so a paste into field 2 must leave
    // field 1 empty.
    EXPECT_EQ(feld(1)->text_wert(), "hier ablegen");
    EXPECT_TRUE(aufzeichnung.meldungen.empty());
    EXPECT_EQ(form->zustand().aktuelles_datum, "15.03.2001") << "the calendar stays where it is";
}

TEST_P(AblagetextTest, ATextDraggedFromAnotherProgramIsTakenAlike)
{
    const Ablagetext& t = GetParam();
    starten("15.03.2001");
    text_ziehen(feld(1), t.text);
    EXPECT_EQ(feld(1)->text_wert(), t.feld);
    EXPECT_TRUE(aufzeichnung.meldungen.empty());
}

// A text that gives no date leaves the empty field as it was and brings no message; one that does
// is rewritten with two-digit day and month.
INSTANTIATE_TEST_SUITE_P(
    Faelle, AblagetextTest,
    ::testing::Values(Ablagetext{"the program's own form", "15.03.2001", "15.03.2001"},
                      Ablagetext{"blanks instead of leading zeros", " 5. 1.2001", "05.01.2001"},
                      Ablagetext{"the long form", "05. Januar 2001", "05.01.2001"},
                      Ablagetext{"a three-digit year", "1.2.100", "01.02.100"},
                      Ablagetext{"a line copied with its line end", "15.03.2001\r\n", "15.03.2001"},
                      Ablagetext{"a day the month lacks", "31.02.2001", "hier ablegen"},
                      Ablagetext{"a two-digit year", "5.3.99", "hier ablegen"},
                      Ablagetext{"a word", "Freitag", "hier ablegen"},
                      Ablagetext{"nothing", "", "hier ablegen"}),
    NachFall());

TEST_F(AblagefeldTest, PasteKeepsTheOtherFieldsDifference)
{
    starten("15.03.2001");
    QTest::keyClick(feld(1), Qt::Key_Space);
    aufzeichnung.zwischenablage = "1.4.2001";
    QTest::keyClick(feld(2), Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(feld(2)->text_wert(), "01.04.2001") << "Shift+Insert pastes as well";
    EXPECT_EQ(ergebnis(), " 17");

    // A text that is no date must not clear a filled field: the earlier date and its 17 days (15
    // March to 1 April) both stay.
    aufzeichnung.zwischenablage = "kein Datum";
    QTest::keyClick(feld(2), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(feld(2)->text_wert(), "01.04.2001");
    EXPECT_EQ(ergebnis(), " 17");
}
