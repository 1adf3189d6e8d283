/*
 * Paints two plain 32 × 32 pictures on transparent ground: an orange disc for the window icon and
 * a white outlined square for dragging.
 */
#include "bilder/bilder.h"

#include <QPainter>

namespace bilder {

QIcon fenstersymbol()
{
    QPixmap bild(32, 32);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.setBrush(QColor(0xE0, 0x70, 0x20));
    maler.drawEllipse(2, 2, 28, 28);
    return QIcon(bild);
}

QPixmap ziehsymbol()
{
    QPixmap bild(32, 32);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.setBrush(Qt::white);
    maler.drawRect(6, 6, 20, 20);
    return bild;
}

}  // namespace bilder
