// The names a screen reader reads for the calendar's cells and controls.
#include "fenster_fixture.h"

#include <QAccessible>

// The grid is a list of the month's days, each read as its date and the week
// its row shows; the week numbers and the cells beside the month are no items.
TEST_F(HauptFormTest, TheGridListsTheMonthsDaysWithTheirWeeks)
{
    starten("13.04.2001");  // April 2001 begins on a Sunday: day d in cell d + 5
    QAccessibleInterface* liste = QAccessible::queryAccessibleInterface(finde<QWidget>(QStringLiteral("k_frame7")));
    EXPECT_EQ(liste->childCount(), 30);
    EXPECT_EQ(tag_vorgelesen(zelle(18)), "Freitag, 13. April 2001, Kalenderwoche 15");
    EXPECT_EQ(tag_vorgelesen(zelle(6)), "Sonntag, 1. April 2001, Kalenderwoche 13");
    EXPECT_EQ(liste->child(0)->text(QAccessible::Name).toStdString(), tag_vorgelesen(zelle(6)));
    EXPECT_EQ(liste->indexOfChild(liste->child(29)), 29);
    EXPECT_EQ(tag_vorgelesen(zelle(5)), "") << "a cell before the month";
    QAccessibleInterface* april = liste->child(12);

    leiste("k_sh_jahr")->setze_wert(2010);  // April 2010 begins on a Thursday
    EXPECT_EQ(april->text(QAccessible::Name).toStdString(), "Freitag, 13. April 2001, Kalenderwoche 15")
        << "an item never reads another date";
    EXPECT_EQ(liste->indexOfChild(april), -1);
    EXPECT_EQ(tag_vorgelesen(zelle(15)), "Dienstag, 13. April 2010, Kalenderwoche 15");
    EXPECT_EQ(tag_vorgelesen(zelle(5)), "Sonnabend, 3. April 2010, Kalenderwoche 13");
    leiste("k_sh_monat")->setze_wert(2);
    EXPECT_EQ(liste->childCount(), 28);
}

namespace {

// A control whose caption or value says nothing of what it asks for: the
// screen reader hears the name the window gives it. Without that name a box
// or a bar would be read by its value or not at all, a drop field by the
// date it holds, an option by its empty caption.
struct Vorlesename : Fall {
    const char* steuerelement;
    const char* name;
};

using VorlesenameTest = Tabelle<Vorlesename, HauptFormTest>;

}  // namespace

TEST_P(VorlesenameTest, NamesWhatTheControlAsksFor)
{
    starten("13.04.2001");
    klicken("k_c_mehr");
    EXPECT_EQ(vorgelesen(finde<QWidget>(QString::fromUtf8(GetParam().steuerelement))), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(
    Steuerelemente, VorlesenameTest,
    ::testing::Values(Vorlesename{"day box holding 13", "k_t_tag", "Tag"},
                      Vorlesename{"month box holding 4", "k_t_monat", "Monat"},
                      Vorlesename{"year box holding 2001", "k_t_jahr", "Jahr"},
                      Vorlesename{"box of the offset in days", "k_t_in_vor", "Anzahl der Tage"},
                      Vorlesename{"year bar holding 2001", "k_sh_jahr", "Jahr"},
                      Vorlesename{"month bar holding April", "k_sh_monat", "Monat"},
                      Vorlesename{"first drop field", "k_l_datdiff_1", "Datum1"},
                      Vorlesename{"second drop field", "k_l_datdiff_2", "Datum2"},
                      Vorlesename{"option without caption for after", "k_o_in", "Datum in"},
                      Vorlesename{"option without caption for before", "k_o_vor", "oder vor"},
                      Vorlesename{"option captioned Option1 for the next date", "k_o_nächstes", "nächstes"},
                      Vorlesename{"option captioned Option1 for the last date", "k_o_letztes", "oder letztes"},
                      Vorlesename{"grid", "k_frame7", "Kalender"}),
    NachFall());
