/*
 * Turns two points, in either order, into a widget filled wholly with the line's colour.
 */
#include "oberflaeche/steuerelemente/linie.h"

#include "oberflaeche/grundlagen/masse.h"

#include <QPainter>
#include <algorithm>

Linie::Linie(QWidget* eltern, const QString& name, int x1, int y1, int x2, int y2, std::uint32_t rgb)
    : QWidget(eltern), farbe_(qt_farbe(rgb))
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const int links = twips_zu_px(std::min(x1, x2));
    const int oben = twips_zu_px(std::min(y1, y2));
    // A vertical line has equal x values, so the difference is 0; the minimum of 1 keeps it
    // visible.
    const int breite = std::max(1, twips_zu_px(std::max(x1, x2)) - links);
    const int hoehe = std::max(1, twips_zu_px(std::max(y1, y2)) - oben);
    setGeometry(links, oben, breite, hoehe);
}

void Linie::paintEvent(QPaintEvent*)
{
    QPainter maler(this);
    maler.fillRect(rect(), farbe_);
}
