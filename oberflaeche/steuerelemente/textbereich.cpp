#include "oberflaeche/steuerelemente/textbereich.h"

#include "oberflaeche/grundlagen/text.h"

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
