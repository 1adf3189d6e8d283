#include "oberflaeche/steuerelemente/textfeld.h"

#include "oberflaeche/grundlagen/text.h"

#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QTimer>
#include <QValidator>
#include <algorithm>

// Holds the user to the limit the way a native edit control does: an edit
// that leaves the text longer than the limit is let through only when it
// removes characters, so a longer text that the program set can be cut down
// but never typed into or pasted over. QLineEdit undoes an edit that a
// validator calls Invalid only while the text before it was valid, which a
// program text beyond the limit is not; so this validator calls no text
// Invalid but hands back the text from before the refused edit. That holds
// for typing, pasting, dropping and undoing alike.
class Textfeld::Laengengrenze : public QValidator {
public:
    Laengengrenze(int hoechstlaenge, QObject* eltern) : QValidator(eltern), hoechstlaenge_(hoechstlaenge) {}

    // Lets the next text through whole: the program sets it.
    bool programm_setzt = false;

    State validate(QString& text, int& stelle) const override
    {
        if (!programm_setzt && text.size() > hoechstlaenge_ && !nur_entfernt(bisher_, text)) {
            // The cursor goes back to where the refused characters began.
            stelle = static_cast<int>(std::clamp<qsizetype>(stelle - (text.size() - bisher_.size()), 0, bisher_.size()));
            text = bisher_;
        }
        bisher_ = text;
        return Acceptable;
    }

private:
    // Whether `nachher` is `vorher` with one run of characters taken out, or unchanged.
    static bool nur_entfernt(QStringView vorher, QStringView nachher)
    {
        if (nachher.size() > vorher.size())
            return false;
        qsizetype gleich = 0;
        while (gleich < nachher.size() && nachher[gleich] == vorher[gleich])
            ++gleich;
        return vorher.right(nachher.size() - gleich) == nachher.mid(gleich);
    }

    int hoechstlaenge_;
    // The box's text after the last change that was let through.
    mutable QString bisher_;
};

Textfeld::Textfeld(QWidget* eltern, const QString& name, int hoechstlaenge, const Ort& ort)
    : QLineEdit(eltern), hoechstlaenge_(hoechstlaenge), grenze_(new Laengengrenze(hoechstlaenge, this))
{
    setObjectName(name);
    setValidator(grenze_);
    setGeometry(px_rechteck(ort));
    // textChanged comes synchronously from setText as well as from edits.
    connect(this, &QLineEdit::textChanged, this, &Textfeld::text_geaendert);
}

void Textfeld::setze_text(std::string_view text)
{
    const QString neu = qt_text(text);
    if (neu != QLineEdit::text()) {
        const QScopedValueRollback programm(grenze_->programm_setzt, true);
        setText(neu);
    }
}

std::string Textfeld::text_wert() const
{
    return std_text(text());
}

// The cursor stays at the selection's start: a screen reader reads the line
// from the cursor, and at the end of the text it reads one character short.
void Textfeld::markiere(int anfang, int laenge)
{
    const int ende = std::min(anfang + laenge, static_cast<int>(text().size()));
    if (selectionStart() == anfang && selectedText().size() == ende - anfang && cursorPosition() == anfang)
        return;
    setSelection(ende, anfang - ende);
}

void Textfeld::text_geaendert()
{
    // A refused edit comes back as a change to the text from before it.
    if (text() == gemeldet_)
        return;
    gemeldet_ = text();
    emit geaendert();
}

// What the box does on receiving the focus, as marking its text, waits until
// Qt has reported the new focus: a screen reader then hears the box and its
// selection in that order, not a selection in a box that has not yet become
// the focus. Reached by the keyboard, the box selects its whole text, as
// Qt's boxes do.
void Textfeld::focusInEvent(QFocusEvent* ereignis)
{
    const Qt::FocusReason grund = ereignis->reason();
    const bool per_tastatur =
        grund == Qt::TabFocusReason || grund == Qt::BacktabFocusReason || grund == Qt::ShortcutFocusReason;
    QFocusEvent ohne_auswahl(QEvent::FocusIn, per_tastatur ? Qt::OtherFocusReason : grund);
    QLineEdit::focusInEvent(&ohne_auswahl);
    QTimer::singleShot(0, this, [this, per_tastatur] {
        if (!hasFocus())
            return;
        if (per_tastatur && !hasSelectedText())
            selectAll();
        emit fokus_erhalten();
    });
}

void Textfeld::mouseReleaseEvent(QMouseEvent* ereignis)
{
    QLineEdit::mouseReleaseEvent(ereignis);
    if (ereignis->button() == Qt::LeftButton)
        emit geklickt();
}
