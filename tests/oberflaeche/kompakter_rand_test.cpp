// The compact edge hides what lies beyond it and shows again only what it hid
// itself: a control that the program has taken over in between stays as the
// program left it.
#include "oberflaeche/fenster/fenster.h"
#include "oberflaeche/fenster/kompakter_rand.h"
#include "oberflaeche/grundlagen/masse.h"

#include <QWidget>
#include <gtest/gtest.h>
#include <ostream>

namespace {

constexpr Groesse kompakt{2000, 2000};
constexpr Groesse weit{5000, 2000};

// A window with one control beyond the compact edge and one within it.
class KompakterRandTest : public ::testing::Test {
protected:
    Fenster fenster{nullptr, QStringLiteral("fenster"), "Fenster"};

    void SetUp() override { fenster.zeigen(); }
    QWidget* drinnen = steuerelement(100);
    QWidget* draussen = steuerelement(3000);

    QWidget* steuerelement(int x_twips)
    {
        auto* w = new QWidget(fenster.innen());
        w->setGeometry(px_rechteck({x_twips, 100, 600, 300}));
        w->setFocusPolicy(Qt::StrongFocus);
        return w;
    }
};

TEST_F(KompakterRandTest, HidesAndMarksOnlyWhatLiesBeyondAndShowsItAgain)
{
    fenster.setze_innengroesse(kompakt);
    EXPECT_TRUE(draussen->isHidden());
    EXPECT_TRUE(kompakter_rand::verborgen(draussen));
    EXPECT_FALSE(drinnen->isHidden());
    EXPECT_FALSE(kompakter_rand::verborgen(drinnen));

    fenster.setze_innengroesse(weit);
    EXPECT_FALSE(draussen->isHidden());
    EXPECT_FALSE(kompakter_rand::verborgen(draussen)) << "shown, it is no longer the edge's";
}

TEST_F(KompakterRandTest, TheFocusOnAControlItHidesGoesOn)
{
    draussen->setFocus();
    fenster.setze_innengroesse(kompakt);
    EXPECT_EQ(fenster.focusWidget(), drinnen);
}

// What the program does to the control beyond the edge while the window is
// compact, whether the edge still holds it then, and whether growing shows it.
struct Zwischenschritt {
    const char* fall;
    void (*programm)(QWidget* draussen);
    bool beim_rand_danach;
    bool gezeigt_nach_dem_wachsen;
};

void PrintTo(const Zwischenschritt& z, std::ostream* aus)
{
    *aus << z.fall;
}

class ZwischenschrittTest : public KompakterRandTest, public ::testing::WithParamInterface<Zwischenschritt> {};

TEST_P(ZwischenschrittTest, GrowingShowsOnlyWhatTheEdgeStillHolds)
{
    fenster.setze_innengroesse(kompakt);
    GetParam().programm(draussen);
    EXPECT_EQ(kompakter_rand::verborgen(draussen), GetParam().beim_rand_danach);
    fenster.setze_innengroesse(weit);
    EXPECT_EQ(!draussen->isHidden(), GetParam().gezeigt_nach_dem_wachsen);
}

const Zwischenschritt zwischenschritte[] = {
    {"left_alone", [](QWidget*) {}, true, true},
    {"shown_by_the_program_is_no_longer_the_edges", [](QWidget* w) { w->show(); }, false, true},
    {"shown_and_hidden_again_by_the_program", [](QWidget* w) { w->show(); w->hide(); }, false, false},
    {"hidden_by_the_program_behind_the_edge", [](QWidget* w) { w->hide(); }, false, false},
};

INSTANTIATE_TEST_SUITE_P(Faelle, ZwischenschrittTest, ::testing::ValuesIn(zwischenschritte),
                         [](const auto& zeile) { return std::string(zeile.param.fall); });

TEST_F(KompakterRandTest, AControlTheProgramHidBeforeStaysHidden)
{
    draussen->hide();
    fenster.setze_innengroesse(kompakt);
    EXPECT_FALSE(kompakter_rand::verborgen(draussen));
    fenster.setze_innengroesse(weit);
    EXPECT_TRUE(draussen->isHidden());
}

}  // namespace
