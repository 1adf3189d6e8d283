// Ending the program: "Ende", Esc and the menu item "Beenden" end it at once.
#include "fenster_fixture.h"

#include <QAction>
#include <QMenu>

namespace {

// The unnamed namespace keeps this enum apart from the Weg in fehleingaben_test.cpp, which has
// other values.
enum class Weg { ende_geklickt, esc, beenden_im_menue };

struct Beenden : Fall {
    Weg weg;
    // Whether "k_c_mehr" is clicked first, to expand the window.
    bool erweitert;
};

using BeendenTest = Tabelle<Beenden, HauptFormTest>;

}  // namespace

TEST_P(BeendenTest, EndsTheProgramAtOnce)
{
    const Beenden& b = GetParam();
    starten("15.03.2001");
    if (b.erweitert)
        klicken("k_c_mehr");
    switch (b.weg) {
    case Weg::ende_geklickt:
        klicken("k_c_abbruch");
        break;
    case Weg::esc:
        // The key goes to the control that holds the window's focus, as a typed one would, and to
        // the window itself when there is none, because keyClick needs a widget.
        QTest::keyClick(form->focusWidget() != nullptr ? form->focusWidget() : form.get(), Qt::Key_Escape);
        break;
    case Weg::beenden_im_menue: {
        auto* ende = finde<QAction>(QStringLiteral("mnu_ende"));
        // trigger() works wherever the action hangs, so its place in the menu Datei needs this
        // check of its own.
        ASSERT_TRUE(finde<QMenu>(QStringLiteral("mnu_datei"))->actions().contains(ende));
        EXPECT_EQ(ende->text().toStdString(), "Beenden");
        ende->trigger();
        break;
    }
    }
    // The services only record the end, so the test runs on and can look at the window. A count of
    // 2 would mean that one way asked for the end twice.
    EXPECT_EQ(aufzeichnung.beendet, 1);
    EXPECT_TRUE(aufzeichnung.meldungen.empty());
    EXPECT_EQ(form->zustand().aktuelles_datum, "15.03.2001") << "nothing else happens";
}

INSTANTIATE_TEST_SUITE_P(Wege, BeendenTest,
                         ::testing::Values(Beenden{"Ende clicked", Weg::ende_geklickt, false},
                                           Beenden{"Esc", Weg::esc, false},
                                           Beenden{"Beenden in the menu Datei", Weg::beenden_im_menue, false},
                                           Beenden{"Beenden in the expanded window", Weg::beenden_im_menue, true}),
                         NachFall());
