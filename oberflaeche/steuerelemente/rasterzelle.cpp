/*
 * Paints a caption inside a frame and turns mouse input into signals or a drag. A press notes its
 * point and emits gedrueckt, during which a handler may ask for a drag; later moves start it once
 * they reach far enough. A release before that drops the request.
 */
#include "oberflaeche/steuerelemente/rasterzelle.h"

#include "oberflaeche/grundlagen/text.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <utility>

Rasterzelle::Rasterzelle(QWidget* eltern, const QString& name, const Ort& ort, Ausrichtung ausrichtung)
    : QFrame(eltern), ausrichtung_(qt_ausrichtung(ausrichtung))
{
    setObjectName(name);
    setGeometry(px_rechteck(ort));
}

void Rasterzelle::setze_text(std::string_view text)
{
    const QString neu = qt_text(text);
    if (neu != text_) {
        text_ = neu;
        update();
    }
}

std::string Rasterzelle::text_wert() const
{
    return std_text(text_);
}

void Rasterzelle::setze_ziehsymbol(std::function<QPixmap()> symbol)
{
    ziehsymbol_ = std::move(symbol);
}

void Rasterzelle::ziehen_beginnen()
{
    ziehen_vorgemerkt_ = true;
}

const QString& Rasterzelle::ziehformat()
{
    static const QString format = QStringLiteral("application/x-zeitfuchs-zelle");
    return format;
}

// The caption keeps its place when the cell gets its border: inside the
// border, without the indent a framed label adds.
void Rasterzelle::paintEvent(QPaintEvent*)
{
    QPainter maler(this);
    drawFrame(&maler);
    style()->drawItemText(&maler, contentsRect(), static_cast<int>(ausrichtung_), palette(), isEnabled(), text_,
                          foregroundRole());
}

void Rasterzelle::mousePressEvent(QMouseEvent* ereignis)
{
    // Cleared before the signal: a handler sets it through ziehen_beginnen() while gedrueckt is
    // emitted, and clearing it afterwards would lose that request.
    ziehen_vorgemerkt_ = false;
    druckpunkt_ = ereignis->position().toPoint();
    emit gedrueckt();
    ereignis->accept();
}

void Rasterzelle::mouseMoveEvent(QMouseEvent* ereignis)
{
    if (!ziehen_vorgemerkt_)
        return;
    // Across and down are added up: at a drag distance of 10, a move of 6 and 4 begins the drag,
    // one of 5 and 4 does not.
    if ((ereignis->position().toPoint() - druckpunkt_).manhattanLength() < QApplication::startDragDistance())
        return;
    // Withdrawn before exec(), which returns only when the drag is over, so one press starts at
    // most one drag.
    ziehen_vorgemerkt_ = false;
    auto* drag = new QDrag(this);
    auto* daten = new QMimeData;
    daten->setData(ziehformat(), objectName().toUtf8());
    drag->setMimeData(daten);
    if (ziehsymbol_) {
        const QPixmap symbol = ziehsymbol_();
        drag->setPixmap(symbol);
        // The pointer holds the picture at its middle: 32 by 20 pixels gives 16, 10.
        drag->setHotSpot(QPoint(symbol.width() / 2, symbol.height() / 2));
    }
    drag->exec(Qt::CopyAction);
}

void Rasterzelle::mouseReleaseEvent(QMouseEvent*)
{
    ziehen_vorgemerkt_ = false;
}

void Rasterzelle::mouseDoubleClickEvent(QMouseEvent* ereignis)
{
    // The second press of a double-click raises only DblClick.
    ereignis->accept();
    emit doppelgeklickt();
}
