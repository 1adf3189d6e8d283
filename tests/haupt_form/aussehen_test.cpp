// The design's colours are the program's own: no colour of the look may be
// left to the desktop, whose theme may be dark.
#include "oberflaeche/fenster/aussehen.h"

#include <QApplication>
#include <QPalette>
#include <gtest/gtest.h>

TEST(Aussehen, EveryColourOfThePaletteIsTheProgramsOwn)
{
    aussehen_einrichten(*qApp);
    const QPalette palette = QApplication::palette();
    for (int gruppe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (int rolle = 0; rolle < QPalette::NColorRoles; ++rolle) {
            if (rolle == QPalette::NoRole)
                continue;
            const auto g = static_cast<QPalette::ColorGroup>(gruppe);
            const auto r = static_cast<QPalette::ColorRole>(rolle);
            EXPECT_TRUE(palette.isBrushSet(g, r)) << "group " << gruppe << ", role " << rolle << " comes from the desktop";
        }
}
