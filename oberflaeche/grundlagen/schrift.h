#pragma once

#include <QFont>

// Fonts by the names the layouts use; `aussehen_einrichten` maps the names
// that Linux does not have to families Debian ships.
QFont schrift(const char* familie, double punkte, bool fett = false, bool kursiv = false);

inline QFont sans_serif(double punkte = 8.25, bool fett = false)
{
    return schrift("MS Sans Serif", punkte, fett);
}
