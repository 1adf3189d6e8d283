#pragma once

#include <QRect>

class QWidget;

// Places and sizes come in twips (1/1440 inch) as the layouts were designed.
// 15 twips make one device-independent pixel at 96 dpi; Qt scales those for
// HiDPI screens.
struct Ort {
    int x;
    int y;
    int breite;
    int hoehe;
};

struct Groesse {
    int breite;
    int hoehe;
};

int twips_zu_px(int twips);
QRect px_rechteck(const Ort& ort);

// Places a window at the centre of the screen it will show on.
void in_die_mitte(QWidget& fenster);
