#include "oberflaeche/steuerelemente/verweis.h"

#include "oberflaeche/grundlagen/farben.h"
#include "oberflaeche/steuerelemente/fokusrahmen.h"

#include <QKeyEvent>
#include <QPainter>

Verweis::Verweis(QWidget* eltern, const QString& name, std::string_view text, const Ort& ort, const QCursor& zeiger,
                 Ausrichtung ausrichtung)
    : Bezeichnung(eltern, name, text, ort, ausrichtung)
{
    setze_textfarbe(*this, farbe::blau);
    QFont unterstrichen = font();
    unterstrichen.setUnderline(true);
    setFont(unterstrichen);
    setCursor(zeiger);
    setFocusPolicy(Qt::StrongFocus);
}

void Verweis::keyPressEvent(QKeyEvent* ereignis)
{
    // Enter on either key, as a focused button takes it; Esc goes on to the window.
    const bool taste = ereignis->key() == Qt::Key_Return || ereignis->key() == Qt::Key_Enter ||
                       ereignis->key() == Qt::Key_Space;
    if (taste && (ereignis->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        klicken();
        return;
    }
    Bezeichnung::keyPressEvent(ereignis);
}

// The frame lies under the caption, which may reach the edge; a pixel wider
// than elsewhere, for where the caption covers it.
void Verweis::paintEvent(QPaintEvent* ereignis)
{
    if (hasFocus()) {
        QPainter maler(this);
        fokusrahmen_zeichnen(maler, rect(), 3);
    }
    Bezeichnung::paintEvent(ereignis);
}
