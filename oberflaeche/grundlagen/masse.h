#pragma once

#include <QRect>
#include <QString>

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

// Names a control and puts it at its place in its parent, and returns it: a
// control of Qt's is made, named and placed in one expression.
template <class W>
W* platziert(W* steuerelement, const QString& name, const Ort& ort)
{
    steuerelement->setObjectName(name);
    steuerelement->setGeometry(px_rechteck(ort));
    return steuerelement;
}

// Places a window at the centre of the screen it will show on.
void in_die_mitte(QWidget& fenster);
