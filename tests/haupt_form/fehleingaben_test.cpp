// Input that the window refuses or corrects: a screen reader hears, once, what
// became of it, where a sighted user sees it.
#include "fenster_fixture.h"

#include "oberflaeche/steuerelemente/ablagefeld.h"

namespace {

// "zeigen": the text goes into the day box, then "Zeigen" is pressed.
enum class Weg { einfuegen, ablegen, tag, monat, jahr, zeigen };

// One row of the table. The string that leads each row below initialises the base Fall, and weg,
// text and ansage follow in this order, so a new member or another order changes what the rows
// mean.
struct Fehleingabe : Fall {
    Weg weg;
    // Reaches the window unchanged; "" is a real input too, an empty clipboard or an emptied box.
    const char* text;
    const char* ansage;  // nullptr: nothing is said
};

class FehleingabeTest : public Tabelle<Fehleingabe, HauptFormTest> {
protected:
    Ablagefeld* feld(int nummer) const { return finde<Ablagefeld>(QStringLiteral("k_l_datdiff_%1").arg(nummer)); }

    // Brings the text in by one way only, so that the announcement expected can have no other
    // cause. The window must have been started, since the controls are looked up in it.
    void eingeben(Weg weg, const char* text)
    {
        switch (weg) {
        case Weg::einfuegen:
            // The text has to be in the recorded clipboard before Ctrl+V, which makes the field
            // read it.
            aufzeichnung.zwischenablage = text;
            QTest::keyClick(feld(1), Qt::Key_V, Qt::ControlModifier);
            break;
        case Weg::ablegen:
            text_ziehen(feld(2), text);
            break;
        case Weg::tag:
            einfuegen(textfeld("k_t_tag"), text);
            break;
        case Weg::monat:
            einfuegen(textfeld("k_t_monat"), text);
            break;
        case Weg::jahr:
            einfuegen(textfeld("k_t_jahr"), text);
            break;
        case Weg::zeigen:
            // Month and year keep the 2 and 2001 set by the test: "31" makes 31.02.2001. The box
            // itself takes 31 in silence, so what is heard comes from the button.
            einfuegen(textfeld("k_t_tag"), text);
            klicken("k_c_zeigen1");
            break;
        }
    }
};

}  // namespace

// Today is 16.12.2026; the calendar shows 05.02.2001, as do the entry boxes.
TEST_P(FehleingabeTest, IsSaidOnce)
{
    const Fehleingabe& f = GetParam();
    starten("16.12.2026");
    // These are also the values the corrections go back to: a day of 99 becomes 5 again, a month
    // of 13 becomes 2, an emptied year 2001.
    gehe_zu("5", "2", "2001");
    // gehe_zu presses "Zeigen", which announces the date shown. Without this line that
    // announcement would stand before the one under test.
    angesagt.clear();
    eingeben(f.weg, f.text);
    // The whole list is compared, so an announcement made twice fails as a missing one does.
    // nullptr is sorted out first because no std::string may be built from it.
    EXPECT_EQ(angesagt, f.ansage == nullptr ? std::vector<std::string>{} : std::vector<std::string>{f.ansage});
    EXPECT_TRUE(aufzeichnung.meldungen.empty()) << "nothing appears but what the window shows anyway";
}

// The day box has the same upper bound in every month: 31 passes in February, 32 does not. Whether
// day, month and year make a date is decided only by "Zeigen", hence the separate rows for 31 and
// 0 there.
INSTANTIATE_TEST_SUITE_P(
    Faelle, FehleingabeTest,
    ::testing::Values(
        Fehleingabe{"a word pasted", Weg::einfuegen, "Freitag", "Kein Datum in der Zwischenablage"},
        Fehleingabe{"a day the month lacks pasted", Weg::einfuegen, "31.02.2001", "Kein Datum in der Zwischenablage"},
        Fehleingabe{"an empty clipboard", Weg::einfuegen, "", "Kein Datum in der Zwischenablage"},
        Fehleingabe{"a word dropped", Weg::ablegen, "Freitag", "Der abgelegte Text ist kein Datum"},
        Fehleingabe{"a two-digit year dropped", Weg::ablegen, "5.3.99", "Der abgelegte Text ist kein Datum"},
        Fehleingabe{"99 is no day", Weg::tag, "99", "Tag auf 5 berichtigt"},
        Fehleingabe{"32 is no day", Weg::tag, "32", "Tag auf 5 berichtigt"},
        Fehleingabe{"13 is no month", Weg::monat, "13", "Monat auf 2 berichtigt"},
        Fehleingabe{"the year emptied", Weg::jahr, "", "Jahr auf 2001 berichtigt"},
        Fehleingabe{"a fraction below one as the year, cleaned twice", Weg::jahr, ".5", "Jahr auf 2001 berichtigt"},
        Fehleingabe{"31 is a day", Weg::tag, "31", nullptr},
        Fehleingabe{"a leading zero is cleaned, not corrected", Weg::tag, "07", nullptr},
        Fehleingabe{"no lower bound for the month", Weg::monat, "0", nullptr},
        Fehleingabe{"a day February lacks shown", Weg::zeigen, "31",
                    "Kein gültiges Datum, gezeigt wird heute, Mittwoch, 16. Dezember 2026"},
        Fehleingabe{"day zero shown", Weg::zeigen, "0",
                    "Kein gültiges Datum, gezeigt wird heute, Mittwoch, 16. Dezember 2026"},
        Fehleingabe{"a date shown is said as itself", Weg::zeigen, "28", "Mittwoch, 28. Februar 2001"}),
    NachFall());
