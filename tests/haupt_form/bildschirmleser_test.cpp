// What a screen reader hears: the controls' accessibility interfaces, which the
// platform's bridge reads, not the widgets' own properties. The events it is
// told of need a bridge, which the offscreen platform lacks; the real-window
// test listens to them.
#include "fenster_fixture.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <set>

namespace {

QAccessibleInterface* zugang(QObject* objekt)
{
    // Qt keeps the interface in its own cache and deletes it with the object, so callers must not
    // delete it.
    QAccessibleInterface* schnittstelle = QAccessible::queryAccessibleInterface(objekt);
    EXPECT_NE(schnittstelle, nullptr);
    return schnittstelle;
}

std::string text(QObject* objekt, QAccessible::Text art)
{
    return zugang(objekt)->text(art).toStdString();
}

// The names of the controls that label `objekt`.
std::vector<std::string> beschriftet_von(QObject* objekt)
{
    std::vector<std::string> namen;
    // Asking for the Label relation yields pairs of an interface and the kind of relation; the
    // interface is the control doing the labelling, and its name is what a reader speaks.
    for (const auto& [beschriftung, beziehung] : zugang(objekt)->relations(QAccessible::Label))
        namen.push_back(beschriftung->text(QAccessible::Name).toStdString());
    return namen;
}

class BildschirmleserTest : public HauptFormTest {
protected:
    // The days of the grid's list that report the selected state.
    std::vector<int> ausgewaehlte_tage() const
    {
        // The frame's accessible children are the days of the month, not the cells: child 0 is day
        // 1, hence the i + 1 below.
        QAccessibleInterface* liste = zugang(finde<QWidget>(QStringLiteral("k_frame7")));
        std::vector<int> tage;
        for (int i = 0; i < liste->childCount(); ++i)
            if (liste->child(i)->state().selected)
                tage.push_back(i + 1);
        return tage;
    }
};

}  // namespace

TEST_F(BildschirmleserTest, EachListIsLabelledByWhatItChoosesBesideItsValue)
{
    starten("31.05.2001");
    // Object name of each list and the label expected for it. The label says what is chosen, the
    // value what is chosen right now, and a reader needs both.
    const std::pair<const char*, const char*> listen[] = {
        {"k_k_ausw_tag", "Tag des Monats"}, {"k_k_ausw_monat", "Monat"}, {"k_k_ausw_wotag", "Wochentag"}};
    for (const auto& [name, was] : listen) {
        EXPECT_EQ(text(liste(name), QAccessible::Value), liste(name)->gewaehlter_text()) << name;
        EXPECT_EQ(beschriftet_von(liste(name)), std::vector<std::string>{was}) << name;
        EXPECT_EQ(QAccessible::queryAccessibleInterface(liste(name))->child(0)->text(QAccessible::Name).toStdString(),
                  was)
            << "the open list of " << name;
    }
    // A new choice has to change the value while the label stays the same.
    liste("k_k_ausw_wotag")->setCurrentIndex(1);
    EXPECT_EQ(text(liste("k_k_ausw_wotag"), QAccessible::Value), "Montag");
    EXPECT_EQ(beschriftet_von(liste("k_k_ausw_wotag")), std::vector<std::string>{"Wochentag"});
}

TEST_F(BildschirmleserTest, TheThreeZeigenButtonsDifferInWhatTheyShow)
{
    starten("31.05.2001");
    std::set<std::string> beschreibungen;
    for (const char* knopf : {"k_c_zeigen1", "k_c_zeigen2", "k_c_zeigen3"}) {
        QObject* zeigen = finde<Schaltflaeche>(QLatin1String(knopf));
        EXPECT_EQ(text(zeigen, QAccessible::Name), "Zeigen") << knopf;
        EXPECT_NE(text(zeigen, QAccessible::Description), "") << knopf;
        // The set drops duplicates, so a size of 3 at the end proves that all three descriptions
        // differ, although the buttons share one name.
        beschreibungen.insert(text(zeigen, QAccessible::Description));
    }
    EXPECT_EQ(beschreibungen.size(), 3u);
}

TEST_F(BildschirmleserTest, TheHighlightedDayIsTheOneSelectedItem)
{
    starten("31.05.2001");  // May 2001 begins on a Tuesday: day d in cell d
    EXPECT_EQ(ausgewaehlte_tage(), std::vector<int>{31});

    QTest::mousePress(zelle(15), Qt::LeftButton);
    EXPECT_EQ(ausgewaehlte_tage(), std::vector<int>{15});
    leiste("k_sh_monat")->setze_wert(6);  // June 2001 begins on a Friday: day d in cell d + 3
    // The list reports days: day 15 has moved from cell 15 to cell 18, but is still item 15.
    EXPECT_EQ(ausgewaehlte_tage(), std::vector<int>{15});
    // June's first day is in cell 4, so cell 0 belongs to no day of the month.
    QTest::mousePress(zelle(0), Qt::LeftButton);
    EXPECT_EQ(ausgewaehlte_tage(), std::vector<int>{}) << "a press beside the month leaves no day highlighted";
    // The press took away the highlight but not the current date, so building the month again
    // highlights the 15th once more.
    form->monat_aufbauen();
    EXPECT_EQ(ausgewaehlte_tage(), std::vector<int>{15});
}

TEST_F(BildschirmleserTest, TheGridTellsItsKeysOnEnteringFromAControlNotOnComingBackToTheWindow)
{
    starten("31.05.2001");
    form->activateWindow();
    // Keyboard focus arrives only in an active window; without this wait the focus changes below
    // might not reach the grid.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    auto* raster = finde<Rasterrahmen>(QStringLiteral("k_frame7"));
    // The expected text is read from the grid itself, so a change of its wording does not break
    // the test.
    const std::string tasten = raster->accessibleDescription().toStdString();
    const auto gehoert = [&] {
        // Lets pending events run first, so that an announcement still on its way is counted. The
        // list is emptied afterwards: each call answers for the time since the previous one.
        QCoreApplication::processEvents();
        const bool ja = std::find(angesagt.begin(), angesagt.end(), tasten) != angesagt.end();
        angesagt.clear();
        return ja;
    };

    finde<QWidget>(QStringLiteral("k_c_heute"))->setFocus();
    // Called just to empty the list; its answer does not matter here.
    gehoert();
    raster->setFocus();
    EXPECT_TRUE(gehoert()) << "Tab from Heute into the grid";

    QWidget anderes;
    anderes.show();
    // Takes the activation away from the form, so that the grid loses and regains the focus
    // through a change of window and not through another control.
    anderes.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&anderes));
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // Makes sure the focus really came back to the grid. Otherwise the silence checked next would
    // prove nothing.
    ASSERT_TRUE(raster->hasFocus());
    EXPECT_FALSE(gehoert()) << "back from another window";
}
