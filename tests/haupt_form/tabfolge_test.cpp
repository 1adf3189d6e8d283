// Tab reaches what the window shows, in both sizes.
#include "fenster_fixture.h"

#include <QAccessible>

namespace {

class TabfolgeTest : public HauptFormTest {
protected:
    // The controls Tab stops at, from "Datum in Zwischenablage" on, as Qt
    // chooses them: visible, enabled, taking the focus by Tab.
    std::vector<std::string> tabfolge() const
    {
        std::vector<std::string> reihe;
        QWidget* start = finde<QWidget>(QStringLiteral("k_c_ok"));
        QWidget* w = start;
        do {
            if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(form.get()) && w->isEnabled())
                reihe.push_back(w->objectName().toStdString());
            w = w->nextInFocusChain();
        } while (w != start && reihe.size() < 40);
        return reihe;
    }

    // Client area coordinates, in which the window's edge is that area's.
    bool im_fenster(const char* name) const
    {
        const QWidget* w = finde<QWidget>(QString::fromUtf8(name));
        const QWidget* innen = form->centralWidget();
        return innen->rect().contains(QRect(w->mapTo(innen, QPoint(0, 0)), w->size()));
    }

    bool als_sichtbar_gemeldet(const char* name) const
    {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(finde<QWidget>(QString::fromUtf8(name)));
        return a != nullptr && !a->state().invisible;
    }

    const std::vector<std::string> kompakt = {"k_c_ok",    "k_frame7",   "k_c_heute", "k_sh_jahr",
                                              "k_sh_monat", "k_c_abbruch", "k_c_mehr"};
    // The layout's order: the tools of the right-hand column from the top,
    // the drop fields after the direct entry's Zeigen, then the weekday
    // search, the date offset's options, the calendar, and the buttons.
    const std::vector<std::string> erweitert = {
        "k_c_ok",        "k_t_tag",        "k_t_monat",      "k_t_jahr",     "k_c_zeigen1",  "k_l_datdiff_1",
        "k_l_datdiff_2", "k_t_in_vor",     "k_c_zeigen2",    "k_k_ausw_tag", "k_k_ausw_monat", "k_k_ausw_wotag",
        "k_c_zeigen3",   "k_o_letztes",    "k_o_nächstes",   "k_o_vor",      "k_o_in",       "k_frame7",
        "k_c_heute",     "k_sh_jahr",      "k_sh_monat",     "k_c_abbruch",  "k_c_weniger",  "k_c_info"};
};

}  // namespace

TEST_F(TabfolgeTest, TheCompactWindowsChainHoldsOnlyWhatItShows)
{
    starten("31.05.2001");
    EXPECT_EQ(tabfolge(), kompakt);
    for (const std::string& name : tabfolge())
        EXPECT_TRUE(im_fenster(name.c_str())) << name;
    for (const char* name : {"k_t_tag", "k_l_datdiff_1", "k_k_ausw_wotag", "k_o_in", "k_c_info"})
        EXPECT_FALSE(als_sichtbar_gemeldet(name)) << name << " lies beyond the window's edge";
}

TEST_F(TabfolgeTest, MehrBringsTheOthersBackInLayoutOrderAndWenigerTakesThemOut)
{
    starten("31.05.2001");
    klicken("k_c_mehr");
    EXPECT_EQ(tabfolge(), erweitert);
    for (const std::string& name : erweitert)
        EXPECT_TRUE(im_fenster(name.c_str())) << name;
    EXPECT_TRUE(als_sichtbar_gemeldet("k_t_tag"));

    textfeld("k_t_jahr")->setFocus();
    klicken("k_c_weniger");
    EXPECT_EQ(tabfolge(), kompakt);
    EXPECT_FALSE(als_sichtbar_gemeldet("k_t_tag"));
}

TEST_F(TabfolgeTest, WenigerMovesTheFocusOffAHiddenControl)
{
    starten("31.05.2001");
    klicken("k_c_mehr");
    auto* weniger = finde<Schaltflaeche>(QStringLiteral("k_c_weniger"));
    weniger->setFocus();
    QTest::keyClick(weniger, Qt::Key_Space);
    ASSERT_TRUE(finde<QWidget>(QStringLiteral("k_c_mehr"))->isVisible());
    ASSERT_NE(form->focusWidget(), nullptr);
    EXPECT_EQ(form->focusWidget()->objectName().toStdString(), "k_c_ok")
        << "the next control after the hidden ones in the tab order";
}
