#include "oberflaeche/grundlagen/masse.h"

int twips_zu_px(int twips)
{
    constexpr int twips_je_px = 15;
    return (twips + twips_je_px / 2) / twips_je_px;
}

QRect px_rechteck(const Ort& ort)
{
    return {twips_zu_px(ort.x), twips_zu_px(ort.y), twips_zu_px(ort.breite), twips_zu_px(ort.hoehe)};
}
