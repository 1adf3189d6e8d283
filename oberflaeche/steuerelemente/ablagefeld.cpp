/*
 * Makes a label focusable and lets it react according to which of its signals have a handler.
 * connectNotify() turns drops on when text_abgelegt is connected; the key and drop handlers ask at
 * each event whether anyone listens, and otherwise hand the event to Bezeichnung, so that it is
 * not swallowed.
 */
#include "oberflaeche/steuerelemente/ablagefeld.h"

#include "oberflaeche/steuerelemente/fokusrahmen.h"
#include "oberflaeche/grundlagen/text.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMimeData>
#include <QPainter>

Ablagefeld::Ablagefeld(QWidget* eltern, const QString& name, std::string_view text, const Ort& ort)
    : Bezeichnung(eltern, name, text, ort, Ausrichtung::mitte)
{
    setFocusPolicy(Qt::StrongFocus);
}

void Ablagefeld::connectNotify(const QMetaMethod& signal)
{
    // Nothing here turns drops off after a disconnect, so the drag and drop handlers check the
    // connection again themselves.
    if (signal == QMetaMethod::fromSignal(&Ablagefeld::text_abgelegt))
        setAcceptDrops(true);
    Bezeichnung::connectNotify(signal);
}

bool Ablagefeld::behandelt(void (Ablagefeld::*signal)()) const
{
    return isSignalConnected(QMetaMethod::fromSignal(signal));
}

bool Ablagefeld::text_wird_abgelegt() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&Ablagefeld::text_abgelegt));
}

void Ablagefeld::keyPressEvent(QKeyEvent* ereignis)
{
    if (ereignis->matches(QKeySequence::Paste) && behandelt(&Ablagefeld::eingefuegt)) {
        emit eingefuegt();
        return;
    }
    // Space with a modifier, such as Ctrl+Space, is left to the base class.
    if (ereignis->key() == Qt::Key_Space && ereignis->modifiers() == Qt::NoModifier && behandelt(&Ablagefeld::leertaste)) {
        emit leertaste();
        return;
    }
    // Enter and Esc go on to the window.
    Bezeichnung::keyPressEvent(ereignis);
}

void Ablagefeld::paintEvent(QPaintEvent* ereignis)
{
    // The label is painted first so that the frame lies on top of it.
    Bezeichnung::paintEvent(ereignis);
    if (hasFocus()) {
        QPainter maler(this);
        fokusrahmen_zeichnen(maler, rect().adjusted(1, 1, -1, -1), 3);
    }
}

// A day cell of the program carries no text, so a text always comes from a
// text of this or another program.
void Ablagefeld::dragEnterEvent(QDragEnterEvent* ereignis)
{
    if (text_wird_abgelegt() && ereignis->mimeData()->hasText())
        ereignis->acceptProposedAction();
    else
        Bezeichnung::dragEnterEvent(ereignis);
}

void Ablagefeld::dropEvent(QDropEvent* ereignis)
{
    // The same condition as in dragEnterEvent(): a drag without text, such as a day cell, stays
    // the business of Bezeichnung.
    if (!text_wird_abgelegt() || !ereignis->mimeData()->hasText()) {
        Bezeichnung::dropEvent(ereignis);
        return;
    }
    ereignis->acceptProposedAction();
    emit text_abgelegt(std_text(ereignis->mimeData()->text()));
}
