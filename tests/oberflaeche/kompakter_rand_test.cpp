// The compact edge: what only the larger size shows is a control the window
// is told of, which a client area too small for it hides and a larger one
// shows again. What the program hides inside it stays as the program left it.
#include "oberflaeche/fenster/fenster.h"
#include "oberflaeche/grundlagen/masse.h"
#include "tabelle.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {

constexpr Groesse kompakt{2000, 2000};
constexpr Groesse weit{5000, 2000};

// A window with one control within the compact edge and one in the part
// beyond it.
class KompakterRandTest : public ::testing::Test {
protected:
    Fenster fenster{nullptr, QStringLiteral("fenster"), "Fenster"};
    QWidget* erweiterung =
        platziert(new QWidget(fenster.innen()), QStringLiteral("erweiterung"), {0, 0, weit.breite, weit.hoehe});
    QWidget* drinnen = steuerelement(fenster.innen(), 100);
    QWidget* draussen = steuerelement(erweiterung, 3000);

    void SetUp() override
    {
        fenster.setze_erweiterung({erweiterung});
        fenster.zeigen();
    }

    static QWidget* steuerelement(QWidget* eltern, int x_twips)
    {
        auto* w = platziert(new QWidget(eltern), QStringLiteral("steuerelement"), {x_twips, 100, 600, 300});
        w->setFocusPolicy(Qt::StrongFocus);
        return w;
    }
};

TEST_F(KompakterRandTest, HidesWhatLiesBeyondAndShowsItAgain)
{
    fenster.setze_innengroesse(kompakt);
    EXPECT_FALSE(draussen->isVisible());
    EXPECT_TRUE(drinnen->isVisible());

    fenster.setze_innengroesse(weit);
    EXPECT_TRUE(draussen->isVisible());
    EXPECT_TRUE(drinnen->isVisible());
}

TEST_F(KompakterRandTest, TheFocusOnAControlItHidesGoesOn)
{
    draussen->setFocus();
    fenster.setze_innengroesse(kompakt);
    EXPECT_EQ(fenster.focusWidget(), drinnen);
}

// What the program does to the control beyond the edge while the window is
// compact, and whether growing shows it.
struct Zwischenschritt : Fall {
    void (*programm)(QWidget* draussen);
    bool gezeigt_nach_dem_wachsen;
};

using ZwischenschrittTest = Tabelle<Zwischenschritt, KompakterRandTest>;

TEST_P(ZwischenschrittTest, GrowingShowsWhatTheProgramLeftShown)
{
    fenster.setze_innengroesse(kompakt);
    GetParam().programm(draussen);
    EXPECT_FALSE(draussen->isVisible());
    fenster.setze_innengroesse(weit);
    EXPECT_EQ(draussen->isVisible(), GetParam().gezeigt_nach_dem_wachsen);
}

const Zwischenschritt zwischenschritte[] = {
    {"left_alone", [](QWidget*) {}, true},
    {"shown_by_the_program", [](QWidget* w) { w->show(); }, true},
    {"shown_and_hidden_again_by_the_program", [](QWidget* w) { w->show(); w->hide(); }, false},
    {"hidden_by_the_program_behind_the_edge", [](QWidget* w) { w->hide(); }, false},
};

INSTANTIATE_TEST_SUITE_P(Faelle, ZwischenschrittTest, ::testing::ValuesIn(zwischenschritte), NachFall());

TEST_F(KompakterRandTest, AControlTheProgramHidBeforeStaysHidden)
{
    draussen->hide();
    fenster.setze_innengroesse(kompakt);
    fenster.setze_innengroesse(weit);
    EXPECT_FALSE(draussen->isVisible());
}

}  // namespace
