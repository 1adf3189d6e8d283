#include "oberflaeche/textfeld.h"

#include "oberflaeche/text.h"

#include <QMouseEvent>
#include <QValidator>

namespace {

// Limits what the user types; unlike QLineEdit's maxLength it leaves the
// texts the program sets whole, so a number the program writes is never cut.
class Laengengrenze : public QValidator {
public:
    Laengengrenze(int hoechstlaenge, QObject* eltern) : QValidator(eltern), hoechstlaenge_(hoechstlaenge) {}

    State validate(QString& text, int&) const override
    {
        return text.size() <= hoechstlaenge_ ? Acceptable : Invalid;
    }

private:
    int hoechstlaenge_;
};

}  // namespace

Textfeld::Textfeld(QWidget* eltern, const QString& name, int hoechstlaenge, const Ort& ort)
    : QLineEdit(eltern), hoechstlaenge_(hoechstlaenge)
{
    setObjectName(name);
    setValidator(new Laengengrenze(hoechstlaenge, this));
    setGeometry(px_rechteck(ort));
}

void Textfeld::setze_text(std::string_view text)
{
    const QString neu = qt_text(text);
    if (neu != QLineEdit::text())
        setText(neu);
}

std::string Textfeld::text_wert() const
{
    return std_text(text());
}

void Textfeld::markiere(int anfang, int laenge)
{
    setSelection(anfang, laenge);
}

void Textfeld::bei_aenderung(Handler handler)
{
    // textChanged comes synchronously from setText as well as from edits.
    connect(this, &QLineEdit::textChanged, this, [h = std::move(handler)] { ereignis_ausfuehren(h); });
}

void Textfeld::beim_fokus(Handler handler)
{
    fokus_ = std::move(handler);
}

void Textfeld::beim_klicken(Handler handler)
{
    geklickt_ = std::move(handler);
}

void Textfeld::focusInEvent(QFocusEvent* ereignis)
{
    QLineEdit::focusInEvent(ereignis);
    if (fokus_)
        ereignis_ausfuehren(fokus_);
}

void Textfeld::mouseReleaseEvent(QMouseEvent* ereignis)
{
    QLineEdit::mouseReleaseEvent(ereignis);
    if (ereignis->button() == Qt::LeftButton && geklickt_)
        ereignis_ausfuehren(geklickt_);
}
