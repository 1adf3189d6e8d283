// The states assistive technology reads are true of every object of the
// main window's accessible tree: only the focus and its focused item report
// focused, and only what the window shows reports showing. A screen reader
// that looks for the focus by these states, as one does when a window comes
// back, lands where the keyboard is; one that walks up from an object
// comes to the one it came from.
#include "fenster_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QTimer>
#include <set>

namespace {

// The focus as assistive technology follows it: the focused control and its
// focused item, each the focused child of the one before.
std::set<const QAccessibleInterface*> fokuskette()
{
    std::set<const QAccessibleInterface*> kette;
    QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(QApplication::focusWidget());
    for (int tiefe = 0; zugang != nullptr && tiefe < 10; ++tiefe, zugang = zugang->focusChild())
        kette.insert(zugang);
    return kette;
}

std::string beschreiben(QAccessibleInterface* zugang)
{
    std::string text = std::to_string(zugang->role()) + " '" + zugang->text(QAccessible::Name).toStdString() + "'";
    if (zugang->object() != nullptr)
        text += " (" + zugang->object()->objectName().toStdString() + ")";
    return text;
}

// Each object that tells a false state or parent, with what is false. An
// object shows only inside a parent that shows, and only while its own
// widget is visible.
void pruefen(QAccessibleInterface* zugang, bool eltern_zeigt, const std::set<const QAccessibleInterface*>& fokus,
             std::vector<std::string>& falsch, int tiefe = 0)
{
    const QAccessible::State zustand = zugang->state();
    if (zustand.focused && !fokus.contains(zugang))
        falsch.push_back("focused outside the focus: " + beschreiben(zugang));
    const auto* steuerelement = qobject_cast<const QWidget*>(zugang->object());
    const bool darf_zeigen = eltern_zeigt && (steuerelement == nullptr || steuerelement->isVisible());
    const bool zeigt = !zustand.invisible && !zustand.offscreen;
    if (zeigt && !darf_zeigen)
        falsch.push_back("showing while hidden: " + beschreiben(zugang));
    if (tiefe > 12)
        return;
    for (int i = 0; i < zugang->childCount(); ++i) {
        QAccessibleInterface* kind = zugang->child(i);
        if (kind == nullptr)
            continue;
        if (kind->parent() != zugang)
            falsch.push_back("a child whose parent is another: " + beschreiben(kind));
        pruefen(kind, zeigt && darf_zeigen, fokus, falsch, tiefe + 1);
    }
}

class ZustaendeTest : public HauptFormTest {
protected:
    std::vector<std::string> falsche_zustaende() const
    {
        std::vector<std::string> falsch;
        pruefen(QAccessible::queryAccessibleInterface(form.get()), true, fokuskette(), falsch);
        return falsch;
    }

    // Opens the about window and closes it from within its modal loop.
    void info_oeffnen_und_schliessen()
    {
        QTimer schliesser;
        schliesser.setInterval(0);
        QObject::connect(&schliesser, &QTimer::timeout, &schliesser, [&] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                modal->close();
                schliesser.stop();
            }
        });
        schliesser.start();
        klicken("k_c_info");
        QCoreApplication::processEvents();
    }
};

std::string zeilen(const std::vector<std::string>& texte)
{
    std::string text;
    for (const std::string& t : texte)
        text += "\n  " + t;
    return text;
}

}  // namespace

TEST_F(ZustaendeTest, OnlyTheFocusIsFocusedAndOnlyWhatIsShownIsShowing)
{
    starten("13.04.2001");
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    EXPECT_EQ(falsche_zustaende(), std::vector<std::string>{}) << "at the start" << zeilen(falsche_zustaende());

    klicken("k_c_mehr");
    EXPECT_EQ(falsche_zustaende(), std::vector<std::string>{}) << "expanded" << zeilen(falsche_zustaende());

    // Each list chosen from once: its open list has shown and closed again.
    for (const char* name : {"k_k_ausw_tag", "k_k_ausw_monat", "k_k_ausw_wotag"}) {
        liste(name)->setFocus();
        liste(name)->showPopup();
        QTest::keyClick(liste(name)->view(), Qt::Key_Down);
        EXPECT_EQ(falsche_zustaende(), std::vector<std::string>{}) << name << " open" << zeilen(falsche_zustaende());
        QAccessibleInterface* hervorgehoben = QAccessible::queryAccessibleInterface(liste(name)->view())->focusChild();
        ASSERT_NE(hervorgehoben, nullptr) << name;
        EXPECT_TRUE(hervorgehoben->state().focused && !hervorgehoben->state().invisible) << name;
        EXPECT_EQ(hervorgehoben->text(QAccessible::Name), liste(name)->view()->currentIndex().data().toString());
        QTest::keyClick(liste(name)->view(), Qt::Key_Return);
        ASSERT_FALSE(liste(name)->view()->isVisible()) << name;
    }
    finde<QWidget>(QStringLiteral("k_c_heute"))->setFocus();
    EXPECT_EQ(falsche_zustaende(), std::vector<std::string>{}) << "after choosing" << zeilen(falsche_zustaende());

    info_oeffnen_und_schliessen();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    EXPECT_EQ(falsche_zustaende(), std::vector<std::string>{})
        << "after the about window closed" << zeilen(falsche_zustaende());

    finde<QWidget>(QStringLiteral("k_frame7"))->setFocus();
    EXPECT_EQ(falsche_zustaende(), std::vector<std::string>{}) << "in the grid" << zeilen(falsche_zustaende());
}
