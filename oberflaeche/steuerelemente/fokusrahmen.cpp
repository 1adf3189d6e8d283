/*
 * Paints the frame as four filled strips that overlap at the corners.
 */
#include "oberflaeche/steuerelemente/fokusrahmen.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>

void fokusrahmen_zeichnen(QPainter& maler, const QRect& ort, int breite)
{
    const QColor farbe = QApplication::palette().color(QPalette::Highlight);
    maler.fillRect(QRect(ort.left(), ort.top(), ort.width(), breite), farbe);
    // bottom() is the last row inside: with top 0, height 20 and width 2, the strip covers rows 18
    // and 19.
    maler.fillRect(QRect(ort.left(), ort.bottom() - breite + 1, ort.width(), breite), farbe);
    maler.fillRect(QRect(ort.left(), ort.top(), breite, ort.height()), farbe);
    maler.fillRect(QRect(ort.right() - breite + 1, ort.top(), breite, ort.height()), farbe);
}
