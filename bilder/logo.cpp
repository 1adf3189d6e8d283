// The maker's logo: a spring's drop beside the maker's name.
#include "bilder/bilder.h"

#include "oberflaeche/plattform/plattform.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace {

const QColor wasserblau(0x1E, 0x5A, 0xA8);
const QColor hellblau(0xA8, 0xCF, 0xF0);
const QColor bernstein(0xE8, 0x73, 0x1C);

QPainterPath tropfen()
{
    QPainterPath pfad;
    pfad.moveTo(18, 6);
    pfad.cubicTo(22, 16, 30, 26, 30, 38);
    // The box is centred on (18, 38) with radius 12, so angle 0 is where the curve ended; the
    // negative sweep runs clockwise through the bottom (18, 50) to (6, 38).
    pfad.arcTo(QRectF(6, 26, 24, 24), 0, -180);
    pfad.cubicTo(6, 26, 14, 16, 18, 6);
    return pfad;
}

QFont logoschrift()
{
    QFont schrift(schriftfamilie("Liberation Sans"));
    // Sized in pixels, so that the letters keep to the fixed boxes whatever the screen's
    // resolution.
    schrift.setPixelSize(19);
    schrift.setBold(true);
    return schrift;
}

}  // namespace

namespace bilder {

QPixmap logo()
{
    QPixmap bild(105, 58);
    // A new pixmap's content is undefined until it is filled.
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setRenderHint(QPainter::TextAntialiasing);

    maler.setPen(Qt::NoPen);
    maler.setBrush(wasserblau);
    maler.drawPath(tropfen());
    maler.setBrush(hellblau);
    maler.drawEllipse(QPointF(13, 36), 2.5, 5);

    maler.setFont(logoschrift());
    maler.setPen(wasserblau);
    // This box ends at y = 30 and the next starts at 28; bottom and top alignment bring the words
    // close together.
    maler.drawText(QRect(36, 6, 69, 24), Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("Quell"));
    maler.setPen(bernstein);
    maler.drawText(QRect(36, 28, 69, 24), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("werk"));
    maler.fillRect(QRectF(36, 53, 64, 2), wasserblau);
    return bild;
}

}  // namespace bilder
