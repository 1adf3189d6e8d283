/*
 * Turns a Qt label into a control that reports presses, clicks, double-clicks and drops as
 * signals, to which the beim_ methods attach handlers. A press notes its point and then runs the
 * press handler; if that handler marks a drag through ziehen_beginnen, a later move starts it. The
 * drag carries the label's object name under a format of its own, which the target checks on entry
 * and again on the drop. The setters for text, background and border return early when nothing
 * would change.
 */
#include "oberflaeche/steuerelemente/bezeichnung.h"

#include "oberflaeche/grundlagen/farben.h"
#include "oberflaeche/grundlagen/text.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMetaMethod>
#include <QMimeData>
#include <QMouseEvent>

namespace {

const QString ziehformat = QStringLiteral("application/x-zeitfuchs-bezeichnung");

Qt::Alignment qt_ausrichtung(Bezeichnung::Ausrichtung a)
{
    switch (a) {
    case Bezeichnung::Ausrichtung::mitte:
        return Qt::AlignHCenter | Qt::AlignTop;
    case Bezeichnung::Ausrichtung::rechts:
        return Qt::AlignRight | Qt::AlignTop;
    case Bezeichnung::Ausrichtung::links:
        break;
    }
    // Left is handled after the switch, so the function returns an alignment for a value outside
    // the enum too.
    return Qt::AlignLeft | Qt::AlignTop;
}

}  // namespace

Bezeichnung::Bezeichnung(QWidget* eltern, const QString& name, std::string_view text, const Ort& ort,
                         Ausrichtung ausrichtung)
    : QLabel(eltern)
{
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setText(qt_text(text));
    setAlignment(qt_ausrichtung(ausrichtung));
    setGeometry(px_rechteck(ort));
}

void Bezeichnung::setze_text(std::string_view text)
{
    // The layouts write the same captions again and again; an unchanged one
    // costs no relayout and no accessibility event.
    const QString neu = qt_text(text);
    const QString vorher = QLabel::text();
    if (neu != vorher) {
        // The text is set before the signal, so a receiver finds the new caption in the label and
        // the old one in the argument.
        setText(neu);
        emit text_geaendert(vorher);
    }
}

std::string Bezeichnung::text_wert() const
{
    return std_text(text());
}

void Bezeichnung::setze_hintergrund(std::uint32_t rgb)
{
    // The colour alone does not decide: a label that does not fill its background yet may already
    // have this colour in its palette, and still needs the fill switched on.
    if (autoFillBackground() && palette().color(QPalette::Window) == qt_farbe(rgb))
        return;
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, qt_farbe(rgb));
    setPalette(p);
}

void Bezeichnung::setze_textfarbe(std::uint32_t rgb)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, qt_farbe(rgb));
    setPalette(p);
}

void Bezeichnung::setze_rahmen(bool einfach)
{
    if (hat_rahmen() == einfach)
        return;
    setFrameStyle(einfach ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
    setLineWidth(1);
}

bool Bezeichnung::hat_rahmen() const
{
    return frameShape() != QFrame::NoFrame;
}

void Bezeichnung::setze_ausgewaehlt(bool ausgewaehlt)
{
    if (ausgewaehlt_ == ausgewaehlt)
        return;
    ausgewaehlt_ = ausgewaehlt;
}

void Bezeichnung::beim_druecken(Handler handler)
{
    bei_signal(this, &Bezeichnung::gedrueckt, std::move(handler));
}

void Bezeichnung::beim_doppelklick(Handler handler)
{
    bei_signal(this, &Bezeichnung::doppelgeklickt, std::move(handler));
}

void Bezeichnung::beim_klicken(Handler handler)
{
    bei_signal(this, &Bezeichnung::geklickt, std::move(handler));
}

void Bezeichnung::setze_ziehsymbol(const QPixmap& symbol)
{
    ziehsymbol_ = symbol;
}

void Bezeichnung::ziehen_beginnen()
{
    ziehen_vorgemerkt_ = true;
}

void Bezeichnung::beim_ablegen(Handler handler)
{
    bei_signal(this, &Bezeichnung::abgelegt, std::move(handler));
    // Qt sends drag events only to widgets that accept drops, so a label takes part as a target
    // from here on.
    setAcceptDrops(true);
}

void Bezeichnung::ablegen()
{
    emit abgelegt();
}

void Bezeichnung::mousePressEvent(QMouseEvent* ereignis)
{
    // Cleared before the signal, because the press handler may set the mark; clearing it
    // afterwards would lose the drag.
    ziehen_vorgemerkt_ = false;
    druckpunkt_ = ereignis->position().toPoint();
    emit gedrueckt();
    ereignis->accept();
}

void Bezeichnung::mouseMoveEvent(QMouseEvent* ereignis)
{
    if (!ziehen_vorgemerkt_)
        return;
    // The distance is the sum of both axes: with a drag distance of 10, a move of 6 across and 3
    // down is 9 and waits, 6 and 4 starts the drag.
    if ((ereignis->position().toPoint() - druckpunkt_).manhattanLength() < QApplication::startDragDistance())
        return;
    // Each mark starts one drag at most; another needs a new press.
    ziehen_vorgemerkt_ = false;
    auto* drag = new QDrag(this);
    auto* daten = new QMimeData;
    daten->setData(ziehformat, objectName().toUtf8());
    // The drag object takes ownership of the data, and Qt deletes the drag object itself.
    drag->setMimeData(daten);
    if (!ziehsymbol_.isNull()) {
        drag->setPixmap(ziehsymbol_);
        drag->setHotSpot(QPoint(ziehsymbol_.width() / 2, ziehsymbol_.height() / 2));
    }
    drag->exec(Qt::CopyAction);
}

void Bezeichnung::mouseReleaseEvent(QMouseEvent* ereignis)
{
    // A press released before the drag distance was reached leaves no mark behind.
    ziehen_vorgemerkt_ = false;
    if (ereignis->button() == Qt::LeftButton && rect().contains(ereignis->position().toPoint()))
        klicken();
}

void Bezeichnung::klicken()
{
    emit geklickt();
}

void Bezeichnung::mouseDoubleClickEvent(QMouseEvent* ereignis)
{
    // The second press of a double-click raises only DblClick.
    ereignis->accept();
    emit doppelgeklickt();
}

void Bezeichnung::dragEnterEvent(QDragEnterEvent* ereignis)
{
    // Only labels of this program: a drop reads what the press of the drag
    // left behind, which another process knows nothing of.
    if (isSignalConnected(QMetaMethod::fromSignal(&Bezeichnung::abgelegt)) && ereignis->source() != nullptr && ereignis->mimeData()->hasFormat(ziehformat))
        ereignis->acceptProposedAction();
}

void Bezeichnung::dropEvent(QDropEvent* ereignis)
{
    if (ereignis->source() == nullptr || !ereignis->mimeData()->hasFormat(ziehformat))
        return;
    ereignis->acceptProposedAction();
    ablegen();
}
