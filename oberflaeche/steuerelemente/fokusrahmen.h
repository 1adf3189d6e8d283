#pragma once

#include <QRect>

class QPainter;

// The frame that shows which control, or which part of it, has the focus:
// a line of the selection colour along the inside of `ort`, two pixels wide
// unless `breite` says otherwise.
void fokusrahmen_zeichnen(QPainter& maler, const QRect& ort, int breite = 2);
