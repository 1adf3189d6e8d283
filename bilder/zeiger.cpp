// The pointers over the links, drawn black on white like the system's own.
#include "bilder/bilder.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int zeigergroesse = 32;

QPixmap leere_flaeche()
{
    QPixmap bild(zeigergroesse, zeigergroesse);
    // A new pixmap's content is undefined until it is filled.
    bild.fill(Qt::transparent);
    return bild;
}

void umrissen_malen(QPainter& maler)
{
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    maler.setBrush(Qt::white);
}

// A pointing hand whose index finger ends at the hot spot.
QPainterPath hand()
{
    QPainterPath pfad;
    pfad.moveTo(13.5, 23);
    pfad.lineTo(13.5, 14);
    // The half circle runs clockwise from (13.5, 14) over the tip at (16, 11.5) to (18.5, 14). The
    // three finger arcs below work the same way, each starting at the x where the last one ended;
    // arcTo bridges a difference in height with a straight line.
    pfad.arcTo(QRectF(13.5, 11.5, 5, 5), 180, -180);
    pfad.lineTo(18.5, 20);
    pfad.arcTo(QRectF(18.5, 18, 4, 4), 180, -180);
    pfad.arcTo(QRectF(22.5, 19, 4, 4), 180, -180);
    pfad.arcTo(QRectF(26.5, 20.5, 3.5, 3.5), 180, -180);
    pfad.lineTo(30, 27);
    pfad.lineTo(27.5, 31);
    pfad.lineTo(17.5, 31);
    pfad.lineTo(9.5, 24.5);
    pfad.arcTo(QRectF(9, 20.5, 3, 3), 225, -180);
    pfad.closeSubpath();
    return pfad;
}

}  // namespace

namespace bilder {

QCursor briefzeiger()
{
    QPixmap bild = leere_flaeche();
    QPainter maler(&bild);
    umrissen_malen(maler);
    // Edges on half coordinates let the 1-pixel pen cover whole pixels, 3 to 4 on the left, so
    // antialiasing leaves them sharp.
    const QRectF umschlag(3.5, 8.5, 25, 16);
    maler.drawRect(umschlag);
    maler.drawPolyline(QPolygonF{umschlag.topLeft(), {16, 18}, umschlag.topRight()});
    maler.drawLine(umschlag.bottomLeft(), QPointF(12, 16));
    maler.drawLine(umschlag.bottomRight(), QPointF(20, 16));
    maler.end();
    return QCursor(bild, 16, 16);
}

QCursor handzeiger()
{
    QPixmap bild = leere_flaeche();
    QPainter maler(&bild);
    umrissen_malen(maler);
    // The hand's white fill has to come first, or it would cover the gap lines.
    maler.drawPath(hand());
    // The folded fingers' gaps.
    maler.drawLine(QPointF(18.5, 20), QPointF(18.5, 24));
    maler.drawLine(QPointF(22.5, 21), QPointF(22.5, 24.5));
    maler.drawLine(QPointF(26.5, 22), QPointF(26.5, 25));
    maler.end();
    // The hot spot is the centre of the fingertip's arc and has to move with the path.
    return QCursor(bild, 16, 14);
}

}  // namespace bilder
