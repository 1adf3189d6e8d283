// The month grid by keyboard: the arrow keys, Home and End.
#include "fenster_fixture.h"

#include "oberflaeche/steuerelemente/rasterrahmen.h"

#include <ostream>

namespace {

// Checks that a key on the month grid leads to the same window as starting on the target day
// would. Each case gives a start date, a key, the resulting date and the text read out for it. The
// parameterised test starts the window twice, first on the result as the reference and then on the
// start date with the key pressed, and compares the two snapshots. Two further tests cover keys
// the grid leaves to the window, and days chosen by mouse or by the month bar.
struct Rastertaste {
    const char* fall;
    const char* heute;
    Qt::Key taste;
    const char* ergebnis;  // the start date again where the key does nothing
    const char* gesprochen;
};

void PrintTo(const Rastertaste& t, std::ostream* aus)
{
    *aus << t.fall;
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
    // Compared by address, so it can only be equal within one window; set it to null in both
    // snapshots before comparing two windows.
    QWidget* fokuszelle;

    // Compares member by member, so a field added to the struct joins the comparison by itself.
    bool operator==(const Anblick&) const = default;
};

class RastertastenTest : public HauptFormTest, public ::testing::WithParamInterface<Rastertaste> {
protected:
    Rasterrahmen* raster() const { return finde<Rasterrahmen>(QStringLiteral("k_frame7")); }

    Anblick anblick() const
    {
        // The values are matched to the fields by position, so their order must follow the
        // declaration; a swap of year and month would still compile.
        return {headline(),
                zellentexte(),
                wochennummern(),
                markierte_zellen(),
                leiste("k_sh_jahr")->value(),
                leiste("k_sh_monat")->value(),
                tag_vorgelesen(raster()->aktuelles()),
                raster()->aktuelles()};
    }
};

}  // namespace

// A window started on the target day is the reference: a key leaves the grid,
// the headline, the week numbers, the highlight and the bars as they are there.
TEST_P(RastertastenTest, AKeyChoosesTheDayAsStartingOnItWould)
{
    const Rastertaste& t = GetParam();
    starten(t.ergebnis);
    Anblick erwartet = anblick();
    erwartet.fokuszelle = nullptr;  // a widget of the first window

    starten(t.heute);
    QTest::keyClick(raster(), t.taste);

    EXPECT_EQ(form->zustand().aktuelles_datum, t.ergebnis);
    Anblick gesehen = anblick();
    EXPECT_EQ(gesehen.gesprochen, t.gesprochen);
    // Exactly one cell may be highlighted, and the index [0] below relies on it.
    ASSERT_EQ(gesehen.markiert.size(), 1u);
    EXPECT_EQ(gesehen.fokuszelle, zelle(gesehen.markiert[0])) << "the focus frame stands around the current day";
    gesehen.fokuszelle = nullptr;
    EXPECT_EQ(gesehen, erwartet);
    EXPECT_TRUE(aufzeichnung.meldungen.empty());
}

// Up and Down move by seven days: 03.01.2001 goes back to 27.12.2000, and 28.12.2001 on to
// 04.01.2002. A step that would leave 01.01.100 to 31.12.9999 is dropped whole, not shortened to
// the end: Up on 05.01.100 stays there and does not stop at 01.01.100.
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
                    "Dienstag, 28. Dezember 9999, Kalenderwoche 52"}),
    NachFall());

TEST_F(HauptFormTest, OtherKeysOnTheGridGoToTheWindow)
{
    starten("15.05.2001");
    auto* raster = finde<Rasterrahmen>(QStringLiteral("k_frame7"));
    QTest::keyClick(raster, Qt::Key_Right, Qt::ControlModifier);
    // The arrow alone would have led to 16.05.2001, so an unchanged date shows that the modifier
    // was respected.
    EXPECT_EQ(form->zustand().aktuelles_datum, "15.05.2001") << "Ctrl+Right is no step";
    QTest::keyClick(raster, Qt::Key_Return);
    EXPECT_EQ(aufzeichnung.zwischenablage, "15.05.2001") << "Enter copies the current date";
    QTest::keyClick(raster, Qt::Key_Escape);
    EXPECT_EQ(aufzeichnung.beendet, 1);
}

TEST_F(HauptFormTest, TheGridReadsTheCurrentDayChosenAnyWay)
{
    starten("15.05.2001");
    auto* raster = finde<Rasterrahmen>(QStringLiteral("k_frame7"));
    // Cells count from 0 on the Monday of the first row. May 2001 begins on a Tuesday, cell 1, so
    // cell 4 is Friday the 4th.
    QTest::mousePress(zelle(4), Qt::LeftButton);
    QTest::mouseRelease(zelle(4), Qt::LeftButton);
    EXPECT_EQ(tag_vorgelesen(raster->aktuelles()), "Freitag, 4. Mai 2001, Kalenderwoche 18");
    EXPECT_EQ(raster->aktuelles(), zelle(4));

    leiste("k_sh_monat")->setze_wert(6);  // June 2001 begins on a Friday
    EXPECT_EQ(tag_vorgelesen(raster->aktuelles()), "Montag, 4. Juni 2001, Kalenderwoche 23");
    // The day stays the 4th but its cell moves: with 1 June in cell 4, the 4th is in cell 7. A
    // grid that kept the old cell would read out 1 June.
    EXPECT_EQ(raster->aktuelles(), zelle(7));
    // The grid's own name stays the same whichever day is current; the day is told by its cell.
    EXPECT_EQ(vorgelesen(raster), "Kalender");
    EXPECT_FALSE(raster->accessibleDescription().isEmpty()) << "the keys are explained";
}
