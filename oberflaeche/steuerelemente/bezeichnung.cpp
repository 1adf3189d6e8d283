#include "oberflaeche/steuerelemente/bezeichnung.h"

#include "oberflaeche/grundlagen/text.h"
#include "oberflaeche/steuerelemente/rasterzelle.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMetaMethod>
#include <QMimeData>
#include <QMouseEvent>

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

void Bezeichnung::connectNotify(const QMetaMethod& signal)
{
    if (signal == QMetaMethod::fromSignal(&Bezeichnung::abgelegt))
        setAcceptDrops(true);
}

void Bezeichnung::ablegen()
{
    emit abgelegt();
}

// A press is the label's own, so that its release, the Click, comes to it.
void Bezeichnung::mousePressEvent(QMouseEvent* ereignis)
{
    ereignis->accept();
}

void Bezeichnung::mouseReleaseEvent(QMouseEvent* ereignis)
{
    if (ereignis->button() == Qt::LeftButton && rect().contains(ereignis->position().toPoint()))
        klicken();
}

void Bezeichnung::klicken()
{
    emit geklickt();
}

void Bezeichnung::dragEnterEvent(QDragEnterEvent* ereignis)
{
    // Only day cells of this program: a drop reads what the press of the drag
    // left behind, which another process knows nothing of.
    if (isSignalConnected(QMetaMethod::fromSignal(&Bezeichnung::abgelegt)) && ereignis->source() != nullptr && ereignis->mimeData()->hasFormat(Rasterzelle::ziehformat()))
        ereignis->acceptProposedAction();
}

void Bezeichnung::dropEvent(QDropEvent* ereignis)
{
    if (ereignis->source() == nullptr || !ereignis->mimeData()->hasFormat(Rasterzelle::ziehformat()))
        return;
    ereignis->acceptProposedAction();
    ablegen();
}
