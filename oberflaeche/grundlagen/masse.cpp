/*
 * Converts twips to pixels and centres windows on their screen's available area.
 */
#include "oberflaeche/grundlagen/masse.h"

#include <QScreen>
#include <QWidget>

int twips_zu_px(int twips)
{
    constexpr int twips_je_px = 15;
    // Adding 7 rounds non-negative values to the nearest pixel: 100 twips give 107 / 15 = 7.
    return (twips + twips_je_px / 2) / twips_je_px;
}

QRect px_rechteck(const Ort& ort)
{
    return {twips_zu_px(ort.x), twips_zu_px(ort.y), twips_zu_px(ort.breite), twips_zu_px(ort.hoehe)};
}

void in_die_mitte(QWidget& fenster)
{
    if (const QScreen* bildschirm = fenster.screen())
        fenster.move(bildschirm->availableGeometry().center() - fenster.rect().center());
}
