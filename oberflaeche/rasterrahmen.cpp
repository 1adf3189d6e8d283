#include "oberflaeche/rasterrahmen.h"

#include "oberflaeche/ereignis.h"
#include "oberflaeche/fokusrahmen.h"
#include "oberflaeche/vorlesen.h"

#include <QKeyEvent>
#include <QPainter>
#include <optional>

namespace {

std::optional<Rasterrahmen::Schritt> schritt_fuer(const QKeyEvent& ereignis)
{
    // The keypad's arrows, Home and End count as well.
    if ((ereignis.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return std::nullopt;
    switch (ereignis.key()) {
    case Qt::Key_Left:
        return Rasterrahmen::Schritt::zurueck;
    case Qt::Key_Right:
        return Rasterrahmen::Schritt::vor;
    case Qt::Key_Up:
        return Rasterrahmen::Schritt::zeile_hoch;
    case Qt::Key_Down:
        return Rasterrahmen::Schritt::zeile_runter;
    case Qt::Key_Home:
        return Rasterrahmen::Schritt::anfang;
    case Qt::Key_End:
        return Rasterrahmen::Schritt::ende;
    default:
        return std::nullopt;
    }
}

}  // namespace

Rasterrahmen::Rasterrahmen(QWidget* eltern, const QString& name, const Ort& ort)
    : Rahmen(eltern, name, ort)
{
    setFocusPolicy(Qt::StrongFocus);
}

void Rasterrahmen::beim_schritt(SchrittHandler handler)
{
    schritt_ = std::move(handler);
}

void Rasterrahmen::setze_zellen(QList<QWidget*> zellen)
{
    zellen_ = std::move(zellen);
}

bool Rasterrahmen::ist_zelle(const QWidget* steuerelement) const
{
    return zellen_.contains(steuerelement);
}

void Rasterrahmen::beim_vorlesen(Vorlesetext vorlesetext)
{
    vorlesetext_ = std::move(vorlesetext);
}

QString Rasterrahmen::vorlesetext(const QWidget* zelle) const
{
    return vorlesetext_ ? vorlesetext_(zelle) : QString();
}

// The current control is told to a screen reader even when it stays the
// same control: it may stand for another day now.
void Rasterrahmen::setze_aktuelles(QWidget* steuerelement)
{
    if (aktuelles_ != steuerelement) {
        aktuelles_ = steuerelement;
        update();
    }
    vorlesen::fokus_geaendert(this);
}

void Rasterrahmen::keyPressEvent(QKeyEvent* ereignis)
{
    const std::optional<Schritt> schritt = schritt_fuer(*ereignis);
    if (!schritt || !schritt_) {
        // Enter and Esc go on to the window.
        Rahmen::keyPressEvent(ereignis);
        return;
    }
    ereignis_ausfuehren([this, s = *schritt] { schritt_(s); });
}

// Drawn in the gap around the current control, which its neighbours leave
// free. Qt repaints the frame when it gains or loses the focus.
void Rasterrahmen::paintEvent(QPaintEvent* ereignis)
{
    Rahmen::paintEvent(ereignis);
    if (hasFocus() && aktuelles_ != nullptr) {
        QPainter maler(this);
        fokusrahmen_zeichnen(maler, aktuelles_->geometry().adjusted(-2, -2, 2, 2));
    }
}
