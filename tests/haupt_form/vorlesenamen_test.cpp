// What assistive technology reads from the calendar.
#include "fenster_fixture.h"

#include <QAccessible>

TEST_F(HauptFormTest, DayCellsReadAsTheirDatesAndWeekLabelsDescribeThemselves)
{
    starten("13.04.2001");  // April 2001 begins on a Sunday: day d in cell d + 5
    EXPECT_EQ(vorgelesen(zelle(18)), "Freitag, 13. April 2001");
    EXPECT_EQ(vorgelesen(zelle(6)), "Sonntag, 1. April 2001");
    EXPECT_EQ(vorgelesen(zelle(5)), "") << "a cell before the month";
    EXPECT_EQ(kw(1)->accessibleDescription().toStdString(), "Kalenderwoche 14");

    leiste("k_sh_jahr")->setze_wert(2010);  // April 2010 begins on a Thursday
    EXPECT_EQ(vorgelesen(zelle(15)), "Dienstag, 13. April 2010");
    EXPECT_EQ(vorgelesen(zelle(5)), "Sonnabend, 3. April 2010");
}

// A control that Tab reaches and that a screen reader could only call "edit"
// or "scroll bar" fails here as soon as it is added without a name.
TEST_F(HauptFormTest, ControlsWithoutCaptionAreNamed)
{
    starten("13.04.2001");
    klicken("k_c_mehr");
    int gesehen = 0;
    QWidget* start = finde<QWidget>(QStringLiteral("k_c_ok"));
    QWidget* w = start;
    do {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible()) {
            EXPECT_FALSE(vorgelesen(w).empty()) << w->objectName().toStdString();
            ++gesehen;
        }
        w = w->nextInFocusChain();
    } while (w != start);
    EXPECT_GT(gesehen, 0);
}

TEST_F(HauptFormTest, TabFollowsTheLayoutsOrder)
{
    starten("13.04.2001");
    klicken("k_c_mehr");
    const std::vector<std::string> erwartet = {
        "k_c_ok",         "k_t_tag",        "k_t_monat",   "k_t_jahr",    "k_c_zeigen1",  "k_l_datdiff_1",
        "k_l_datdiff_2",  "k_t_in_vor",     "k_c_zeigen2", "k_k_ausw_tag", "k_k_ausw_monat", "k_k_ausw_wotag",
        "k_c_zeigen3",    "k_o_letztes",    "k_o_nächstes", "k_o_vor",    "k_o_in",       "k_frame7",
        "k_c_heute",      "k_sh_jahr",      "k_sh_monat",  "k_c_abbruch", "k_c_weniger",  "k_c_info"};
    std::vector<std::string> reihe;
    QWidget* w = finde<QWidget>(QStringLiteral("k_c_ok"));
    do {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && !w->objectName().isEmpty())
            reihe.push_back(w->objectName().toStdString());
        w = w->nextInFocusChain();
    } while (w->objectName() != QStringLiteral("k_c_ok") && reihe.size() < 40);
    EXPECT_EQ(reihe, erwartet);
}
