#include "oberflaeche/grundlagen/schrift.h"

#include "oberflaeche/plattform/plattform.h"

QFont schrift(const char* familie, double punkte, bool fett, bool kursiv)
{
    QFont f(schriftfamilie(familie));
    f.setPointSizeF(punkte);
    f.setBold(fett);
    f.setItalic(kursiv);
    return f;
}
