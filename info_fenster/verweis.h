#pragma once

#include "oberflaeche/bezeichnung.h"

#include <QCursor>

// A label that reads as a link: blue, underlined in the font it inherits, and
// with `zeiger` while the mouse is over it. What a click opens is the
// caller's handler.
Bezeichnung* verweis(QWidget* eltern,
                     const QString& name,
                     std::string_view text,
                     const Ort& ort,
                     const QCursor& zeiger,
                     Bezeichnung::Ausrichtung ausrichtung = Bezeichnung::Ausrichtung::links);
