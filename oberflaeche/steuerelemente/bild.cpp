/*
 * Takes only the position from `ort`; width and height are the pixmap's own.
 */
#include "oberflaeche/steuerelemente/bild.h"

Bild::Bild(QWidget* eltern, const QString& name, const QPixmap& bild, const Ort& ort)
    : QLabel(eltern)
{
    setObjectName(name);
    setPixmap(bild);
    const QRect platz = px_rechteck(ort);
    setGeometry(platz.x(), platz.y(), bild.width(), bild.height());
}
