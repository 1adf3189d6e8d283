#include "oberflaeche/rasterrahmen.h"

#include "oberflaeche/ereignis.h"
#include "oberflaeche/fokusrahmen.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPainter>
#include <mutex>
#include <optional>

namespace {

// As a frame, the grid would reach screen readers in the role of a window;
// it is a group of controls that takes the focus.
QAccessibleInterface* als_gruppe(const QString& klasse, QObject* objekt)
{
    if (klasse == QLatin1String(Rasterrahmen::staticMetaObject.className()) && objekt->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(objekt), QAccessible::Grouping);
    return nullptr;
}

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
    static std::once_flag zugang_eingerichtet;
    std::call_once(zugang_eingerichtet, [] { QAccessible::installFactory(als_gruppe); });
    setFocusPolicy(Qt::StrongFocus);
}

void Rasterrahmen::beim_schritt(SchrittHandler handler)
{
    schritt_ = std::move(handler);
}

void Rasterrahmen::setze_aktuelles(QWidget* steuerelement)
{
    if (aktuelles_ == steuerelement)
        return;
    aktuelles_ = steuerelement;
    update();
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
