// The drop-down lists are white with black text, closed and open, whatever
// palette the application has. The open list is made only when it is first
// needed, and is then named after the list.
#include "oberflaeche/steuerelemente/auswahlliste.h"
#include "oberflaeche/vorlesen/vorlesen.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <gtest/gtest.h>
#include <map>
#include <optional>

namespace {

// The colour that fills most of the picture, and whether any text in it is dark.
struct Aussehen {
    // Held without alpha, as 0xRRGGBB.
    QRgb flaeche;
    bool dunkle_schrift;
};

Aussehen aussehen(const QPixmap& bild)
{
    // A fixed format makes the pixels comparable whatever the screen's depth. It reports alpha as
    // 0xFF, which the mask below removes, so that white counts as 0xFFFFFF.
    const QImage pixel = bild.toImage().convertToFormat(QImage::Format_RGB32);
    std::map<QRgb, int> anzahl;
    bool dunkel = false;
    for (int y = 0; y < pixel.height(); ++y)
        for (int x = 0; x < pixel.width(); ++x) {
            const QRgb farbe = pixel.pixel(x, y) & 0xFFFFFF;
            ++anzahl[farbe];
            // Lightness runs from 0 to 255, and one pixel below 96 is enough. The light text of
            // the dark palette, at 230 and above, does not count.
            dunkel = dunkel || QColor(farbe).lightness() < 0x60;
        }
    // Compares by count, not by colour. The picture needs at least one pixel, since an empty map
    // has no largest entry.
    const auto meiste = std::max_element(anzahl.begin(), anzahl.end(),
                                         [](const auto& a, const auto& b) { return a.second < b.second; });
    return {meiste->first, dunkel};
}

// Backgrounds are dark and texts light throughout, so a list that took its colours from the
// application would show neither white nor black.
QPalette dunkle_palette()
{
    QPalette p;
    p.setColor(QPalette::Window, QColor(32, 32, 32));
    p.setColor(QPalette::WindowText, QColor(240, 240, 240));
    p.setColor(QPalette::Base, QColor(16, 16, 16));
    p.setColor(QPalette::Text, QColor(230, 230, 230));
    p.setColor(QPalette::Button, QColor(48, 48, 48));
    p.setColor(QPalette::ButtonText, QColor(235, 235, 235));
    return p;
}

class AuswahllisteFarben : public ::testing::TestWithParam<bool> {
protected:
    // The palette belongs to the whole application. TearDown also runs after a failed check, so
    // later tests do not inherit the dark one.
    void TearDown() override { QApplication::setPalette(programm_palette); }
    // Copied while the fixture is constructed, before the test body can change the palette.
    const QPalette programm_palette = QApplication::palette();
};

}  // namespace

TEST_P(AuswahllisteFarben, FieldAndOpenListAreWhiteWithBlackText)
{
    // Set before the list is built, so the list meets the dark palette from the start.
    if (GetParam())
        QApplication::setPalette(dunkle_palette());
    Auswahlliste liste(nullptr, QStringLiteral("liste"), {0, 0, 1410, 315});
    for (const char* eintrag : {"egal", "Januar", "Februar"})
        liste.hinzufuegen(eintrag);

    // grab() renders the widget even though it has not been shown yet.
    const Aussehen feld = aussehen(liste.grab());
    EXPECT_EQ(feld.flaeche, 0xFFFFFFu) << std::hex << feld.flaeche;
    EXPECT_TRUE(feld.dunkle_schrift);
    liste.show();
    liste.showPopup();
    // The open list is a top-level window of its own, reached through its view, and has to be
    // captured before hidePopup().
    const Aussehen offen = aussehen(liste.view()->window()->grab());
    liste.hidePopup();
    EXPECT_EQ(offen.flaeche, 0xFFFFFFu) << std::hex << offen.flaeche;
    EXPECT_TRUE(offen.dunkle_schrift);
}

INSTANTIATE_TEST_SUITE_P(Paletten, AuswahllisteFarben, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& p) {
                             return std::string(p.param ? "under_a_dark_palette" : "under_the_program_s_palette");
                         });

TEST(AuswahllisteOffeneListe, IsMadeWhenFirstAskedForAndThenCarriesTheListsNameAndColours)
{
    QWidget fenster;
    auto* liste = new Auswahlliste(&fenster, QStringLiteral("liste"), {0, 0, 1410, 315});
    liste->hinzufuegen("egal");
    vorlesen::benennen(liste, QStringLiteral("Monat"));
    fenster.show();
    QCoreApplication::processEvents();
    // Some Qt versions (6.8) make a plain list's open list with its first
    // item; ours is never made earlier than Qt's own.
    QComboBox schlicht;
    schlicht.addItem(QStringLiteral("egal"));
    if (schlicht.findChild<QAbstractItemView*>() == nullptr) {
        EXPECT_EQ(liste->findChild<QAbstractItemView*>(), nullptr) << "made without a screen reader";
    }

    // As Qt's own accessible object of a list asks for it.
    QAbstractItemView* offen = liste->view();
    QCoreApplication::processEvents();
    EXPECT_EQ(offen->accessibleName().toStdString(), "Monat");
    EXPECT_EQ(offen->palette().color(QPalette::Window), QColor(Qt::white));
}
