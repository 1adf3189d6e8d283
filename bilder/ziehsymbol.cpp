#include "bilder/bilder.h"

#include <QPainter>

namespace bilder {

QPixmap ziehsymbol()
{
    QPixmap bild(32, 32);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);

    const QRectF blatt(4.5, 6.5, 23, 22);
    maler.setPen(QPen(Qt::black, 1));
    maler.setBrush(Qt::white);
    maler.drawRect(blatt);
    maler.fillRect(QRectF(5, 7, 22, 6), QColor(0xCC, 0x22, 0x22));
    // The binding rings above the red head.
    maler.setBrush(QColor(0x40, 0x40, 0x40));
    maler.drawRoundedRect(QRectF(9.5, 3.5, 3, 6), 1, 1);
    maler.drawRoundedRect(QRectF(19.5, 3.5, 3, 6), 1, 1);
    // Three weeks of four days, enough to read as a month.
    maler.setPen(Qt::NoPen);
    maler.setBrush(QColor(0x80, 0x80, 0x80));
    for (int zeile = 0; zeile < 3; ++zeile)
        for (int spalte = 0; spalte < 4; ++spalte)
            maler.drawRect(QRectF(8 + spalte * 4.5, 15.5 + zeile * 4, 3, 2.5));
    return bild;
}

}  // namespace bilder
