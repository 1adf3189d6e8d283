#include "oberflaeche/steuerelemente/textbereich.h"

#include "oberflaeche/grundlagen/text.h"
#include "oberflaeche/steuerelemente/fokusrahmen.h"

#include <QPainter>

Textbereich::Textbereich(QWidget* eltern, const QString& name, const Ort& ort) : QPlainTextEdit(eltern)
{
    setObjectName(name);
    setReadOnly(true);
    // Read-only alone leaves only the mouse; the keyboard selects and scrolls too.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setGeometry(px_rechteck(ort));
}

std::string Textbereich::text_wert() const
{
    return std_text(toPlainText());
}

// The frame lies on the text's ground, inside the box's own outline; the
// style cannot reach it, as the box paints its text itself.
void Textbereich::paintEvent(QPaintEvent* ereignis)
{
    QPlainTextEdit::paintEvent(ereignis);
    if (hasFocus()) {
        QPainter maler(viewport());
        fokusrahmen_zeichnen(maler, viewport()->rect());
    }
}

// Scrolling moves the painted text, and the frame with it; it is painted
// anew in its place.
void Textbereich::scrollContentsBy(int dx, int dy)
{
    QPlainTextEdit::scrollContentsBy(dx, dy);
    if (hasFocus())
        viewport()->update();
}

// The box repaints only its cursor as the focus comes and goes; the frame
// comes and goes with it.
void Textbereich::focusInEvent(QFocusEvent* ereignis)
{
    QPlainTextEdit::focusInEvent(ereignis);
    viewport()->update();
}

void Textbereich::focusOutEvent(QFocusEvent* ereignis)
{
    QPlainTextEdit::focusOutEvent(ereignis);
    viewport()->update();
}
