#pragma once

#include <QFont>

// Fonts by the names the layouts use, each drawn by the platform's family of
// the same metrics (`schriftfamilie`).
QFont schrift(const char* familie, double punkte, bool fett = false, bool kursiv = false);

inline QFont sans_serif(double punkte = 8.25, bool fett = false)
{
    return schrift("MS Sans Serif", punkte, fett);
}
