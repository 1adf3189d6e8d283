// The month grid by keyboard and wheel: the arrow keys, Home, End, Page Up
// and Page Down, the wheel, and the copy keys.
#include "fenster_fixture.h"

#include "oberflaeche/steuerelemente/rasterrahmen.h"

#include <QKeySequence>
#include <QWheelEvent>
#include <ostream>

namespace {

// Each row names the date the window starts on, one key with its modifiers, and the date and
// spoken text that must result. The result also serves as a start date for a second window, so it
// has to be a full date even where the key does nothing.
struct Rastertaste {
    const char* fall;
    const char* heute;
    // A bare key such as Qt::Key_Right converts to this type without modifiers;
    // Qt::ControlModifier | Qt::Key_PageUp gives a key with one.
    QKeyCombination taste;
    const char* ergebnis;  // the start date again where the key does nothing
    const char* gesprochen;
};

// googletest finds this function by argument-dependent lookup, so it must stay in the namespace of
// the row type. Without it a failing test would print the row as raw bytes.
void PrintTo(const Rastertaste& t, std::ostream* aus)
{
    *aus << t.fall;
}

// Turns of the wheel over the grid in eighths of a degree, positive away
// from the user: a notch is 120, and finer wheels and touchpads send parts.
struct Raddrehung {
    const char* fall;
    const char* heute;
    // One entry for each wheel event: {-240} is a single event of two notches, {-40, -40, -40} is
    // three events that make one notch.
    std::vector<int> drehungen;
    const char* ergebnis;  // the start date again where the wheel does nothing
    const char* angesagt;  // empty where nothing changes
};

void PrintTo(const Raddrehung& r, std::ostream* aus)
{
    *aus << r.fall;
}

// What the window shows of the current date, for comparing two windows.
struct Anblick {
    std::string headline;
    std::vector<std::string> zellen;
    std::vector<std::string> wochen;
    std::vector<int> markiert;
    int jahr;
    int monat;
    std::string gesprochen;
    // The pointer means something only within the window it was read from, so it has to be cleared
    // before Anblicke of two windows are compared.
    QWidget* fokuszelle;

    // The defaulted comparison covers every member, the pointer included, so a field added to the
    // struct takes part in the window comparison without further work.
    bool operator==(const Anblick&) const = default;
};

// TEST_P needs a fixture that is both a test and a WithParamInterface of the row type. The
// template supplies this for the key rows and the wheel rows, which share the helpers below.
template <class Zeile>
class RasterTest : public HauptFormTest, public ::testing::WithParamInterface<Zeile> {
protected:
    // Looked up anew at each call, because starten puts another window in place and a pointer kept
    // from before would belong to the old one.
    Rasterrahmen* raster() const { return finde<Rasterrahmen>(QStringLiteral("k_frame7")); }

    Anblick anblick() const
    {
        // The values are matched to the members by position. jahr and monat are both int, so
        // exchanging the two bars would still compile.
        return {headline(),
                zellentexte(),
                wochennummern(),
                markierte_zellen(),
                leiste("k_sh_jahr")->value(),
                leiste("k_sh_monat")->value(),
                tag_vorgelesen(raster()->aktuelles()),
                raster()->aktuelles()};
    }

    // A window started on the target day is the reference: the input leaves
    // the grid, the headline, the week numbers, the highlight and the bars as
    // they are there. Returns what the input left.
    template <class Eingabe>
    Anblick wie_gestartet(const char* heute, const char* ergebnis, Eingabe eingabe)
    {
        // The reference window has to come first: the second starten replaces it, and from then on
        // form and the lookups mean the window that receives the input. Only the values copied
        // into erwartet outlive the first window.
        starten(ergebnis);
        Anblick erwartet = anblick();
        erwartet.fokuszelle = nullptr;  // a widget of the first window

        starten(heute);
        // Called only now, so that an input which looks up the grid or a button finds those of the
        // second window.
        eingabe();

        // Compared as text, so a row must write its date as the window keeps it: two digits for
        // day and month, and the year 100 without a leading zero.
        EXPECT_EQ(form->zustand().aktuelles_datum, ergebnis);
        const Anblick gesehen = anblick();
        // Exactly one cell may be highlighted. For 16.05.2001 that is cell 16, as May 2001 begins
        // in cell 1. The name before :: is looked up among namespaces and types only, so the
        // member function raster() does not hide the namespace raster.
        EXPECT_EQ(gesehen.markiert, std::vector<int>{raster::zelle_von_tag(tag_von(ergebnis), form->zustand().versatz)});
        // The check above does not end the test when it fails; at(0) throws on an empty list,
        // where [0] would read past its end.
        EXPECT_EQ(gesehen.fokuszelle, zelle(gesehen.markiert.at(0))) << "the focus frame stands around the current day";
        // The pointer is cleared in a copy, so that the caller still receives the focus cell with
        // the rest.
        Anblick verglichen = gesehen;
        verglichen.fokuszelle = nullptr;
        EXPECT_EQ(verglichen, erwartet);
        // A key or wheel turn that is ignored at the edge of the range must not bring up a message
        // either.
        EXPECT_TRUE(aufzeichnung.meldungen.empty());
        return gesehen;
    }
};

using RastertastenTest = RasterTest<Rastertaste>;
using RaddrehungTest = RasterTest<Raddrehung>;

}  // namespace

TEST_P(RastertastenTest, AKeyChoosesTheDayAsStartingOnItWould)
{
    const Rastertaste& t = GetParam();
    const Anblick gesehen = wie_gestartet(t.heute, t.ergebnis, [&] {
        // The click goes straight to the grid, whichever control has the focus, with key and
        // modifiers taken apart again.
        QTest::keyClick(raster(), t.taste.key(), t.taste.keyboardModifiers());
    });
    // The comparison with the reference window would also hold if both windows read the day
    // wrongly; the literal text in the row rules that out.
    EXPECT_EQ(gesehen.gesprochen, t.gesprochen);
}

// Up and Down step seven days: 03.01.2001 less 7 is 27.12.2000. Paging keeps the day or shortens
// it to the month's last, so 31.01.2001 gives 28.02.2001. A step that would leave 01.01.100 to
// 31.12.9999 is dropped whole and not cut to the edge: Up from 05.01.100 stays there instead of
// going to 01.01.100. That first day is read without a week, since its row has no week number,
// while 5 January 100 already lies in week 1.
INSTANTIATE_TEST_SUITE_P(
    Faelle, RastertastenTest,
    ::testing::Values(
        Rastertaste{"Right in the month", "15.05.2001", Qt::Key_Right, "16.05.2001", "Mittwoch, 16. Mai 2001, Kalenderwoche 20"},
        Rastertaste{"Right on the month's last day lays out the next month", "31.05.2001", Qt::Key_Right,
                    "01.06.2001", "Freitag, 1. Juni 2001, Kalenderwoche 22"},
        Rastertaste{"Left on the first day goes back into a short February", "01.03.2001", Qt::Key_Left,
                    "28.02.2001", "Mittwoch, 28. Februar 2001, Kalenderwoche 9"},
        Rastertaste{"Up crosses the year back", "03.01.2001", Qt::Key_Up, "27.12.2000",
                    "Mittwoch, 27. Dezember 2000, Kalenderwoche 52"},
        Rastertaste{"Down crosses the year on", "28.12.2001", Qt::Key_Down, "04.01.2002", "Freitag, 4. Januar 2002, Kalenderwoche 1"},
        Rastertaste{"Home goes to the first day of the month", "15.05.2001", Qt::Key_Home, "01.05.2001",
                    "Dienstag, 1. Mai 2001, Kalenderwoche 18"},
        Rastertaste{"End goes to the last day of a leap February", "10.02.2004", Qt::Key_End, "29.02.2004",
                    "Sonntag, 29. Februar 2004, Kalenderwoche 9"},
        Rastertaste{"Right reaches the range's last day", "30.12.9999", Qt::Key_Right, "31.12.9999",
                    "Freitag, 31. Dezember 9999, Kalenderwoche 52"},
        Rastertaste{"Left at 01.01.100 does nothing", "01.01.100", Qt::Key_Left, "01.01.100",
                    "Freitag, 1. Januar 100"},
        Rastertaste{"Up in the range's first week does nothing", "05.01.100", Qt::Key_Up, "05.01.100",
                    "Dienstag, 5. Januar 100, Kalenderwoche 1"},
        Rastertaste{"Right at 31.12.9999 does nothing", "31.12.9999", Qt::Key_Right, "31.12.9999",
                    "Freitag, 31. Dezember 9999, Kalenderwoche 52"},
        Rastertaste{"Down in the range's last week does nothing", "28.12.9999", Qt::Key_Down, "28.12.9999",
                    "Dienstag, 28. Dezember 9999, Kalenderwoche 52"},
        Rastertaste{"PageDown keeps the day in the next month", "15.05.2001", Qt::Key_PageDown, "15.06.2001",
                    "Freitag, 15. Juni 2001, Kalenderwoche 24"},
        Rastertaste{"PageDown from 31 January shortens to 28 February", "31.01.2001", Qt::Key_PageDown,
                    "28.02.2001", "Mittwoch, 28. Februar 2001, Kalenderwoche 9"},
        Rastertaste{"PageDown from 31 January reaches a leap 29 February", "31.01.2004", Qt::Key_PageDown,
                    "29.02.2004", "Sonntag, 29. Februar 2004, Kalenderwoche 9"},
        Rastertaste{"PageUp crosses the year back", "15.01.2002", Qt::Key_PageUp, "15.12.2001",
                    "Sonnabend, 15. Dezember 2001, Kalenderwoche 50"},
        Rastertaste{"PageDown crosses the year on", "31.12.2001", Qt::Key_PageDown, "31.01.2002",
                    "Donnerstag, 31. Januar 2002, Kalenderwoche 5"},
        Rastertaste{"The keypad's PageDown counts as well", "15.05.2001", Qt::KeypadModifier | Qt::Key_PageDown,
                    "15.06.2001", "Freitag, 15. Juni 2001, Kalenderwoche 24"},
        Rastertaste{"Ctrl PageUp goes a year back from a leap day", "29.02.2004", Qt::ControlModifier | Qt::Key_PageUp,
                    "28.02.2003", "Freitag, 28. Februar 2003, Kalenderwoche 9"},
        Rastertaste{"Ctrl PageDown goes a year on", "15.05.2001", Qt::ControlModifier | Qt::Key_PageDown,
                    "15.05.2002", "Mittwoch, 15. Mai 2002, Kalenderwoche 20"},
        Rastertaste{"PageUp reaches the range's first month", "28.02.100", Qt::Key_PageUp, "28.01.100",
                    "Donnerstag, 28. Januar 100, Kalenderwoche 4"},
        Rastertaste{"PageUp in the range's first month does nothing", "31.01.100", Qt::Key_PageUp, "31.01.100",
                    "Sonntag, 31. Januar 100, Kalenderwoche 4"},
        Rastertaste{"Ctrl PageUp in the range's first year does nothing", "15.12.100",
                    Qt::ControlModifier | Qt::Key_PageUp, "15.12.100", "Mittwoch, 15. Dezember 100, Kalenderwoche 50"},
        Rastertaste{"PageDown reaches the range's last month", "30.11.9999", Qt::Key_PageDown, "30.12.9999",
                    "Donnerstag, 30. Dezember 9999, Kalenderwoche 52"},
        Rastertaste{"PageDown in the range's last month does nothing", "01.12.9999", Qt::Key_PageDown,
                    "01.12.9999", "Mittwoch, 1. Dezember 9999, Kalenderwoche 48"},
        Rastertaste{"Ctrl PageDown in the range's last year does nothing", "15.01.9999",
                    Qt::ControlModifier | Qt::Key_PageDown, "15.01.9999", "Freitag, 15. Januar 9999, Kalenderwoche 2"}),
    NachFall());

// The wheel over the grid pages as Page Up and Page Down do, wherever the
// focus is, and leaves the focus there: the control that has it hears the
// new day said, once for each event.
TEST_P(RaddrehungTest, TheWheelPagesTheMonthsAndLeavesTheFocus)
{
    const Raddrehung& r = GetParam();
    // Declared outside the lambda because the button of the second window exists only once
    // wie_gestartet runs the input, yet the focus check needs it afterwards.
    QWidget* knopf = nullptr;
    wie_gestartet(r.heute, r.ergebnis, [&] {
        knopf = finde<QWidget>(QStringLiteral("k_c_heute"));
        // The focus is put on a control other than the grid, so that a wheel which drew the focus
        // to the grid would be noticed.
        knopf->setFocus();
        // Cleared after the focus has moved, so that only what the wheel causes is counted, not
        // announcements from the start or the focus change.
        angesagt.clear();
        const QPointF mitte = raster()->rect().center();
        for (const int drehung : r.drehungen) {
            // The event wants the position twice, within the grid and on the screen. The pixel
            // delta stays empty and the turn is given as a vertical angle, as a plain mouse wheel
            // reports it.
            QWheelEvent rad(mitte, raster()->mapToGlobal(mitte), QPoint(), QPoint(0, drehung), Qt::NoButton,
                            Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(raster(), &rad);
            // Checked for each event, so also for a part of a notch and at the edge of the range,
            // where the month does not move.
            EXPECT_TRUE(rad.isAccepted()) << "the grid takes the wheel, nothing behind it";
        }
    });
    EXPECT_EQ(form->focusWidget(), knopf);
    // The first character decides: an empty text stands for no announcement at all, any other for
    // exactly one. Putting the empty text into the list would instead demand one empty
    // announcement.
    EXPECT_EQ(angesagt, *r.angesagt ? std::vector<std::string>{r.angesagt} : std::vector<std::string>{});
}

// In {100, -100, -40} the reversal drops the 100 and the rest makes -140, past the notch of 120,
// so one month is turned. A plain sum would be -40 and turn nothing. {-60, -59} ends at -119, one
// short. The announcements leave out the calendar week that the key rows expect from the cell.
INSTANTIATE_TEST_SUITE_P(
    Faelle, RaddrehungTest,
    ::testing::Values(
        Raddrehung{"A notch towards the user pages on", "15.05.2001", {-120}, "15.06.2001", "Freitag, 15. Juni 2001"},
        Raddrehung{"A notch away pages back into a short February", "31.03.2001", {120}, "28.02.2001",
                   "Mittwoch, 28. Februar 2001"},
        Raddrehung{"A notch away crosses the year back", "15.01.2002", {120}, "15.12.2001",
                   "Sonnabend, 15. Dezember 2001"},
        Raddrehung{"A notch towards the user crosses the year on", "31.12.2001", {-120}, "31.01.2002",
                   "Donnerstag, 31. Januar 2002"},
        Raddrehung{"Two notches at once page twice and are said once", "15.05.2001", {-240}, "15.07.2001",
                   "Sonntag, 15. Juli 2001"},
        Raddrehung{"Parts of a notch add up", "15.05.2001", {-40, -40, -40}, "15.06.2001", "Freitag, 15. Juni 2001"},
        Raddrehung{"Parts short of a notch do nothing", "15.05.2001", {-60, -59}, "15.05.2001", ""},
        Raddrehung{"A turn the other way starts afresh", "15.05.2001", {100, -100, -40}, "15.06.2001",
                   "Freitag, 15. Juni 2001"},
        Raddrehung{"A notch back in the range's first month does nothing", "15.01.100", {120}, "15.01.100", ""},
        Raddrehung{"A notch on in the range's last month does nothing", "31.12.9999", {-120}, "31.12.9999", ""}),
    NachFall());

// Ctrl+C and the platform's other copy keys do what "Datum in Zwischenablage" does.
TEST_F(HauptFormTest, TheCopyKeysOnTheGridCopyTheCurrentDate)
{
    starten("15.05.2001");
    klicken("k_c_ok");
    // Both results are copied, because the loop below empties the recordings before each key.
    const std::string kopiert = aufzeichnung.zwischenablage;
    const std::vector<std::string> gesagt = angesagt;
    // The literals make sure that the button itself worked; otherwise the keys could pass by
    // matching an empty result.
    EXPECT_EQ(kopiert, "15.05.2001");
    EXPECT_EQ(gesagt, std::vector<std::string>{"15.05.2001 kopiert"});

    starten("15.05.2001");
    auto* raster = finde<Rasterrahmen>(QStringLiteral("k_frame7"));
    const QList<QKeySequence> tasten = QKeySequence::keyBindings(QKeySequence::Copy);
    // The bindings depend on the platform. With an empty list the loop would test nothing and
    // still pass.
    ASSERT_FALSE(tasten.isEmpty());
    for (const QKeySequence& taste : tasten) {
        // Reset for each key, or a key that does nothing would pass on what the one before it left
        // behind.
        aufzeichnung.zwischenablage = "";
        aufzeichnung.zwischenablage_geleert = 0;
        angesagt.clear();
        // A key sequence can hold several combinations pressed one after another; only the first
        // is sent here.
        QTest::keyClick(raster, taste[0].key(), taste[0].keyboardModifiers());
        EXPECT_EQ(aufzeichnung.zwischenablage, kopiert) << taste.toString().toStdString();
        // A count of 2 would mean that one key press was handled twice.
        EXPECT_EQ(aufzeichnung.zwischenablage_geleert, 1) << taste.toString().toStdString();
        EXPECT_EQ(angesagt, gesagt) << taste.toString().toStdString();
    }
    EXPECT_EQ(form->zustand().aktuelles_datum, "15.05.2001");
}

TEST_F(HauptFormTest, OtherKeysOnTheGridGoToTheWindow)
{
    starten("15.05.2001");
    auto* raster = finde<Rasterrahmen>(QStringLiteral("k_frame7"));
    // A modifier turns a grid key into another key: Ctrl belongs to the paging keys alone, and
    // Shift to none of those tried here.
    QTest::keyClick(raster, Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(form->zustand().aktuelles_datum, "15.05.2001") << "Ctrl+Right is no step";
    QTest::keyClick(raster, Qt::Key_PageDown, Qt::ShiftModifier);
    EXPECT_EQ(form->zustand().aktuelles_datum, "15.05.2001") << "Shift+PageDown is no step";
    // The grid has to pass on keys it has no use for, otherwise Enter and Escape would be dead
    // while it holds the focus.
    QTest::keyClick(raster, Qt::Key_Return);
    EXPECT_EQ(aufzeichnung.zwischenablage, "15.05.2001") << "Enter copies the current date";
    QTest::keyClick(raster, Qt::Key_Escape);
    EXPECT_EQ(aufzeichnung.beendet, 1);
}

TEST_F(HauptFormTest, TheGridReadsTheCurrentDayChosenAnyWay)
{
    starten("15.05.2001");
    auto* raster = finde<Rasterrahmen>(QStringLiteral("k_frame7"));
    // May 2001 begins in cell 1, so cell 4 holds the 4th.
    QTest::mousePress(zelle(4), Qt::LeftButton);
    QTest::mouseRelease(zelle(4), Qt::LeftButton);
    EXPECT_EQ(tag_vorgelesen(raster->aktuelles()), "Freitag, 4. Mai 2001, Kalenderwoche 18");
    EXPECT_EQ(raster->aktuelles(), zelle(4));

    // The 1st now lies in cell 4 and the 4th in cell 7. A grid that kept the old cell as its
    // current one would read 1 June.
    leiste("k_sh_monat")->setze_wert(6);  // June 2001 begins on a Friday
    EXPECT_EQ(tag_vorgelesen(raster->aktuelles()), "Montag, 4. Juni 2001, Kalenderwoche 23");
    EXPECT_EQ(raster->aktuelles(), zelle(7));
    // The grid as a whole keeps its own name; the date is read from the cell.
    EXPECT_EQ(vorgelesen(raster), "Kalender");
    EXPECT_FALSE(raster->accessibleDescription().isEmpty()) << "the keys are explained";
}
