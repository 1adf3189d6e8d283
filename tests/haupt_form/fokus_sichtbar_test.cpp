// Every control that takes the focus shows it clearly: its look with the
// focus stands out from its look without, and from the default button's mark.
#include "fenster_fixture.h"

#include "info_fenster/zeitfuchs_info_form.h"
#include "info_fenster/zeitfuchs_produkte_form.h"

#include <QAbstractScrollArea>
#include <QImage>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <ostream>

namespace {

enum class Ansicht { kompakt, erweitert, info, produkte };

void PrintTo(Ansicht ansicht, std::ostream* aus)
{
    switch (ansicht) {
    case Ansicht::kompakt:
        *aus << "MainWindowCompact";
        return;
    case Ansicht::erweitert:
        *aus << "MainWindowExpanded";
        return;
    case Ansicht::info:
        *aus << "AboutWindow";
        return;
    case Ansicht::produkte:
        *aus << "ProductsWindow";
        return;
    }
}

// Relative luminance of an sRGB colour, as the contrast ratio of WCAG takes it.
double leuchtdichte(QRgb farbe)
{
    const auto linear = [](int wert) {
        const double c = wert / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(farbe)) + 0.7152 * linear(qGreen(farbe)) + 0.0722 * linear(qBlue(farbe));
}

double kontrast(QRgb a, QRgb b)
{
    const double la = leuchtdichte(a);
    const double lb = leuchtdichte(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// What the screen shows of the control once the window has repainted
// itself, as the user sees it: a control that repaints only part of itself
// on the focus shows only that part anew.
QImage bild(QWidget* w)
{
    QApplication::processEvents();
    const QWidget* fenster = w->window();
    const QPoint ort = w->mapTo(fenster, QPoint(0, 0));
    return w->screen()
        ->grabWindow(fenster->winId(), ort.x(), ort.y(), w->width(), w->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The pixels that changed between the two pictures by a contrast of 3:1 or more.
int deutlich_geaendert(const QImage& vorher, const QImage& nachher)
{
    EXPECT_EQ(vorher.size(), nachher.size());
    int anzahl = 0;
    for (int y = 0; y < vorher.height(); ++y)
        for (int x = 0; x < vorher.width(); ++x)
            if (kontrast(vorher.pixel(x, y), nachher.pixel(x, y)) >= 3.0)
                ++anzahl;
    return anzahl;
}

// The pixels of a frame two pixels wide along the inside of a rectangle of
// `groesse`: the least a focus mark must change.
int ringflaeche(QSize groesse)
{
    return 4 * (groesse.width() + groesse.height()) - 16;
}

// Where a control shows its focus: the grid around its current day, a text
// box of several lines around its text, every other control as a whole.
QSize fokusflaeche(const QWidget* w)
{
    if (const auto* raster = qobject_cast<const Rasterrahmen*>(w); raster != nullptr && raster->aktuelles() != nullptr)
        return raster->aktuelles()->size();
    if (const auto* bereich = qobject_cast<const QAbstractScrollArea*>(w))
        return bereich->viewport()->size();
    return w->size();
}

// The controls Tab reaches in the window, in its focus chain.
std::vector<QWidget*> tabstopps(QWidget* fenster)
{
    std::vector<QWidget*> stopps;
    for (QWidget* w = fenster->nextInFocusChain(); w != fenster; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(fenster) && w->isEnabled())
            stopps.push_back(w);
    return stopps;
}

class FokusSichtbarTest : public HauptFormTest, public ::testing::WithParamInterface<Ansicht> {
protected:
    QWidget* oeffnen(Ansicht ansicht)
    {
        switch (ansicht) {
        case Ansicht::kompakt:
        case Ansicht::erweitert:
            starten("31.05.2001");
            if (ansicht == Ansicht::erweitert)
                klicken("k_c_mehr");
            return form.get();
        case Ansicht::info:
            anderes = std::make_unique<Zeitfuchs_Info_Form>(nullptr);
            break;
        case Ansicht::produkte:
            anderes = std::make_unique<Zeitfuchs_Produkte_Form>(nullptr);
            break;
        }
        anderes->show();
        return anderes.get();
    }

    std::unique_ptr<QWidget> anderes;
};

TEST_P(FokusSichtbarTest, EveryTabStopShowsAFocusFrameThatStandsOut)
{
    QWidget* fenster = oeffnen(GetParam());
    fenster->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster));
    const std::vector<QWidget*> stopps = tabstopps(fenster);
    ASSERT_GE(stopps.size(), 3u);
    for (QWidget* w : stopps) {
        const std::string name = w->objectName().toStdString();
        if (QWidget* bisher = fenster->focusWidget())
            bisher->clearFocus();
        const QImage ohne = bild(w);
        w->setFocus();
        ASSERT_TRUE(w->hasFocus());
        const QImage mit = bild(w);
        const int soll = ringflaeche(fokusflaeche(w));
        EXPECT_GE(deutlich_geaendert(ohne, mit), soll) << name << ": pixels changed at 3:1 by the focus";
        w->clearFocus();
        EXPECT_EQ(bild(w), ohne) << name << " looks as before once the focus has left";

        // A button with the focus must not look like the default button
        // without it, which would show two buttons focused at once.
        if (auto* knopf = qobject_cast<QPushButton*>(w); knopf != nullptr && !knopf->isDefault()) {
            knopf->setDefault(true);
            const QImage als_standard = bild(knopf);
            knopf->setDefault(false);
            EXPECT_GE(deutlich_geaendert(als_standard, mit), soll)
                << name << ": pixels that tell the focus from the default button's mark";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Fenster, FokusSichtbarTest,
                         ::testing::Values(Ansicht::kompakt, Ansicht::erweitert, Ansicht::info, Ansicht::produkte));

}  // namespace
