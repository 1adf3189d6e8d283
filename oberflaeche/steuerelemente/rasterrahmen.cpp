#include "oberflaeche/steuerelemente/rasterrahmen.h"

#include "oberflaeche/grundlagen/ereignis.h"
#include "oberflaeche/steuerelemente/fokusrahmen.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QPainter>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <optional>

namespace {

std::optional<Rasterrahmen::Schritt> schritt_fuer(const QKeyEvent& ereignis)
{
    // The keypad's keys count as well.
    const Qt::KeyboardModifiers zusatz = ereignis.modifiers() & ~Qt::KeypadModifier;
    if (zusatz == Qt::ControlModifier && ereignis.key() == Qt::Key_PageUp)
        return Rasterrahmen::Schritt::jahr_zurueck;
    if (zusatz == Qt::ControlModifier && ereignis.key() == Qt::Key_PageDown)
        return Rasterrahmen::Schritt::jahr_vor;
    if (zusatz != Qt::NoModifier)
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
    case Qt::Key_PageUp:
        return Rasterrahmen::Schritt::monat_zurueck;
    case Qt::Key_PageDown:
        return Rasterrahmen::Schritt::monat_vor;
    default:
        return std::nullopt;
    }
}

// A wheel's notch, in eighths of a degree; finer wheels and touchpads send
// parts of it.
constexpr int raststufe = 120;

// A held arrow key repeats some 25 times a second; a screen reader hears the
// current day at most this often, and the day the keys end on always.
constexpr int meldeabstand_ms = 150;

}  // namespace

Rasterrahmen::Rasterrahmen(QWidget* eltern, const QString& name, const Ort& ort)
    : QFrame(eltern)
{
    platziert(this, name, ort);
    setFrameStyle(QFrame::Box | QFrame::Sunken);
    setFocusPolicy(Qt::StrongFocus);
}

void Rasterrahmen::setze_zellen(QList<QWidget*> zellen)
{
    zellen_ = std::move(zellen);
}

QList<QWidget*> Rasterrahmen::tage() const
{
    QList<QWidget*> tage;
    for (QWidget* zelle : zellen_)
        if (!vorlesetext(zelle).isEmpty())
            tage.append(zelle);
    return tage;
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
    fokus_melden();
}

void Rasterrahmen::focusInEvent(QFocusEvent* ereignis)
{
    QFrame::focusInEvent(ereignis);
    fokus_melden();
}

void Rasterrahmen::focusOutEvent(QFocusEvent* ereignis)
{
    QFrame::focusOutEvent(ereignis);
    gemeldet_.clear();
}

// A screen reader hears the current day as the focused item of the list, as
// Qt's item views report theirs: once the running input has been handled
// (a click gives the frame the focus before the day is chosen; a new month
// is laid out after the step), only when it is another day, and while keys
// come faster than it can speak, only every so often.
void Rasterrahmen::fokus_melden()
{
    if (meldung_geplant_ || !QAccessible::isActive())
        return;
    meldung_geplant_ = true;
    const qint64 vergangen = seit_meldung_.isValid() ? seit_meldung_.elapsed() : meldeabstand_ms;
    // Without a wait, the report is posted behind the running input.
    QTimer::singleShot(std::max<qint64>(0, meldeabstand_ms - vergangen), this, &Rasterrahmen::aktuelles_melden);
}

void Rasterrahmen::aktuelles_melden()
{
    meldung_geplant_ = false;
    seit_meldung_.start();
    const int stelle = static_cast<int>(tage().indexOf(aktuelles_));
    if (!hasFocus() || stelle < 0 || vorlesetext(aktuelles_) == gemeldet_)
        return;
    gemeldet_ = vorlesetext(aktuelles_);
    QAccessibleEvent ereignis(this, QAccessible::Focus);
    ereignis.setChild(stelle);
    QAccessible::updateAccessibility(&ereignis);
}

void Rasterrahmen::keyPressEvent(QKeyEvent* ereignis)
{
    if (ereignis->matches(QKeySequence::Copy) && isSignalConnected(QMetaMethod::fromSignal(&Rasterrahmen::kopieren))) {
        emit kopieren();
        return;
    }
    const std::optional<Schritt> richtung = schritt_fuer(*ereignis);
    if (!richtung || !isSignalConnected(QMetaMethod::fromSignal(&Rasterrahmen::schritt))) {
        // Enter and Esc go on to the window.
        QFrame::keyPressEvent(ereignis);
        return;
    }
    emit schritt(*richtung);
}

// The wheel pages through the months, turned away from the user back, as
// Qt's calendar pages. The parts that finer wheels send add up to whole
// notches; a turn the other way starts afresh. The focus stays where it is.
void Rasterrahmen::wheelEvent(QWheelEvent* ereignis)
{
    const int drehung = ereignis->angleDelta().y();
    if (drehung == 0 || !isSignalConnected(QMetaMethod::fromSignal(&Rasterrahmen::schritt))) {
        QFrame::wheelEvent(ereignis);
        return;
    }
    ereignis->accept();
    if ((drehung > 0) != (raddrehung_ > 0))
        raddrehung_ = 0;
    raddrehung_ += drehung;
    // One turn is one event, however many notches it holds: what it leads to
    // is told once.
    ereignis_ausfuehren([this] {
        for (; raddrehung_ >= raststufe; raddrehung_ -= raststufe)
            emit schritt(Schritt::monat_zurueck);
        for (; raddrehung_ <= -raststufe; raddrehung_ += raststufe)
            emit schritt(Schritt::monat_vor);
    });
}

// Drawn in the gap around the current control, which its neighbours leave
// free. Qt repaints the frame when it gains or loses the focus.
void Rasterrahmen::paintEvent(QPaintEvent* ereignis)
{
    QFrame::paintEvent(ereignis);
    if (hasFocus() && aktuelles_ != nullptr) {
        QPainter maler(this);
        fokusrahmen_zeichnen(maler, aktuelles_->geometry().adjusted(-2, -2, 2, 2));
    }
}
