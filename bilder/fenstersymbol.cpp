// The fox head. Its shapes are laid out on a 64 × 64 grid; zeitfuchs.svg
// draws the same shapes for the desktop's launcher.
#include "bilder/bilder.h"

#include <QPainter>
#include <QPolygonF>

namespace {

const QColor fell(0xE8, 0x73, 0x1C);
const QColor umriss(0x7A, 0x3A, 0x10);
const QColor ohr_innen(0x5A, 0x2A, 0x0A);
const QColor augen(0x2B, 0x14, 0x00);

constexpr double raster = 64.0;

void kopf_malen(QPainter& maler)
{
    // The shapes mirror about x = 32: a point at x has its partner at 64 - x, such as {8, 4} and
    // {56, 4}, so a change on one side needs the same on the other.
    const QPolygonF kopf{{8, 4}, {24, 20}, {40, 20}, {56, 4}, {58, 28}, {62, 36}, {32, 60}, {2, 36}, {6, 28}};
    const QPolygonF linkes_ohr{{10, 10}, {20, 20}, {9, 22}};
    const QPolygonF rechtes_ohr{{54, 10}, {44, 20}, {55, 22}};
    // Shares the head's lower edge from {62, 36} over {32, 60} to {2, 36}, so both outlines fall
    // on one line there.
    const QPolygonF schnauze{{2, 36}, {20, 38}, {32, 46}, {44, 38}, {62, 36}, {32, 60}};

    maler.setPen(QPen(umriss, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    maler.setBrush(fell);
    maler.drawPolygon(kopf);
    maler.setBrush(Qt::white);
    maler.drawPolygon(schnauze);

    // Without this the ears, eyes and nose would get the two-unit outline too.
    maler.setPen(Qt::NoPen);
    maler.setBrush(ohr_innen);
    maler.drawPolygon(linkes_ohr);
    maler.drawPolygon(rechtes_ohr);
    maler.setBrush(augen);
    maler.drawEllipse(QPointF(22, 31), 3, 3.5);
    maler.drawEllipse(QPointF(42, 31), 3, 3.5);
    maler.setBrush(Qt::black);
    maler.drawEllipse(QPointF(32, 56), 4, 3);
}

QPixmap kopf(int groesse)
{
    QPixmap bild(groesse, groesse);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    // One grid unit becomes groesse / 64 pixels: at 16 pixels the outline of 2 units is half a
    // pixel wide.
    maler.scale(groesse / raster, groesse / raster);
    kopf_malen(maler);
    return bild;
}

}  // namespace

namespace bilder {

QIcon fenstersymbol()
{
    QIcon symbol;
    for (int groesse : {16, 22, 24, 32, 48, 64, 128, 256})
        symbol.addPixmap(kopf(groesse));
    return symbol;
}

}  // namespace bilder
