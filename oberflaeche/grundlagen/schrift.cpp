/*
 * Builds a QFont from a Latin-1 family name, a point size that may be fractional, and two style
 * flags.
 */
#include "oberflaeche/grundlagen/schrift.h"

QFont schrift(const char* familie, double punkte, bool fett, bool kursiv)
{
    QFont f(QString::fromLatin1(familie));
    f.setPointSizeF(punkte);
    f.setBold(fett);
    f.setItalic(kursiv);
    return f;
}
