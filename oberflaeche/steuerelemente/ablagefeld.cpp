#include "oberflaeche/steuerelemente/ablagefeld.h"

#include "oberflaeche/steuerelemente/fokusrahmen.h"
#include "oberflaeche/grundlagen/text.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>

Ablagefeld::Ablagefeld(QWidget* eltern, const QString& name, std::string_view text, const Ort& ort)
    : Bezeichnung(eltern, name, text, ort, Ausrichtung::mitte)
{
    setFocusPolicy(Qt::StrongFocus);
}

void Ablagefeld::bei_leertaste(Handler handler)
{
    leertaste_ = std::move(handler);
}

void Ablagefeld::beim_einfuegen(Handler handler)
{
    eingefuegt_ = std::move(handler);
}

void Ablagefeld::beim_text_ablegen(TextHandler handler)
{
    text_abgelegt_ = std::move(handler);
    setAcceptDrops(true);
}

void Ablagefeld::keyPressEvent(QKeyEvent* ereignis)
{
    if (ereignis->matches(QKeySequence::Paste) && eingefuegt_) {
        ereignis_ausfuehren(eingefuegt_);
        return;
    }
    if (ereignis->key() == Qt::Key_Space && ereignis->modifiers() == Qt::NoModifier && leertaste_) {
        ereignis_ausfuehren(leertaste_);
        return;
    }
    // Enter and Esc go on to the window.
    Bezeichnung::keyPressEvent(ereignis);
}

void Ablagefeld::paintEvent(QPaintEvent* ereignis)
{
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
    if (text_abgelegt_ && ereignis->mimeData()->hasText())
        ereignis->acceptProposedAction();
    else
        Bezeichnung::dragEnterEvent(ereignis);
}

void Ablagefeld::dropEvent(QDropEvent* ereignis)
{
    if (!text_abgelegt_ || !ereignis->mimeData()->hasText()) {
        Bezeichnung::dropEvent(ereignis);
        return;
    }
    ereignis->acceptProposedAction();
    const std::string text = std_text(ereignis->mimeData()->text());
    ereignis_ausfuehren([this, &text] { text_abgelegt_(text); });
}
