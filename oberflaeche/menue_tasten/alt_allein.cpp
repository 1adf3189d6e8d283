#include "oberflaeche/menue_tasten/alt_allein.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QWindow>

namespace {

bool ist_alt(const QKeyEvent& taste)
{
    return taste.key() == Qt::Key_Alt || taste.key() == Qt::Key_Meta;
}

// Alt with no other modifier held. Alt's own modifier says nothing here: Qt
// gives a modifier key the state after it, and a screen reader's bridge
// hands a late key back with that state turned over once more.
bool ist_alt_allein(const QKeyEvent& taste)
{
    const Qt::KeyboardModifiers eigene =
        taste.key() == Qt::Key_Meta ? Qt::AltModifier | Qt::MetaModifier : Qt::AltModifier;
    return ist_alt(taste) && (taste.modifiers() & ~eigene) == Qt::NoModifier;
}

}  // namespace

AltAllein::AltAllein(QMainWindow* fenster) : QObject(fenster), fenster_(fenster)
{
    // The bar watches its window from the moment it was made; a filter
    // installed later comes first.
    fenster->installEventFilter(this);
}

bool AltAllein::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (gibt_weiter_)
        return false;
    if (objekt == fenster_)
        return fensterereignis(ereignis);
    // Every key for the window, whatever control it goes on to, and as late
    // as it comes: the window system and a screen reader hand it to the
    // window first.
    switch (ereignis->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        tastenereignis(*static_cast<QKeyEvent*>(ereignis));
        break;
    // What Qt's bar takes for the end of an Alt alone, too.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        allein_unten_ = false;
        break;
    default:
        break;
    }
    return false;
}

bool AltAllein::fensterereignis(QEvent* ereignis)
{
    switch (ereignis->type()) {
    // The override of a press of Alt, which the bar would take for the start
    // of an Alt alone, goes on from the control it was sent to up to the
    // window, and no further.
    case QEvent::ShortcutOverride:
        return ist_alt(*static_cast<QKeyEvent*>(ereignis));
    case QEvent::Show:
        if (QWindow* flaeche = fenster_->windowHandle())
            flaeche->installEventFilter(this);
        break;
    case QEvent::ActivationChange:
        allein_unten_ = false;
        break;
    default:
        break;
    }
    return false;
}

void AltAllein::tastenereignis(const QKeyEvent& taste)
{
    // The modifiers are those of the key's own moment. The keyboard's state
    // now (QGuiApplication::queryKeyboardModifiers) belongs to a later key
    // when keys come late, and says nothing of this one.
    if (taste.type() == QEvent::KeyPress) {
        // Alt's own repeat while it is held changes nothing; after another
        // key, it starts no Alt alone.
        if (!allein_unten_ || taste.key() != unten_) {
            allein_unten_ = ist_alt_allein(taste) && !taste.isAutoRepeat();
            unten_ = taste.key();
        }
        return;
    }
    const bool allein = allein_unten_ && taste.key() == unten_ && ist_alt_allein(taste);
    allein_unten_ = false;
    if (allein)
        der_leiste_geben();
}

// Qt's bar enters and leaves its keyboard mode on an Alt alone, which only
// it can; it gets the press and the release it counts for one. Each is made
// with the modifiers held before it, as the window system reports a key.
void AltAllein::der_leiste_geben()
{
    QKeyEvent druck(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
    QKeyEvent los(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
    gibt_weiter_ = true;
    QCoreApplication::sendEvent(fenster_, &druck);
    QCoreApplication::sendEvent(fenster_, &los);
    gibt_weiter_ = false;
}
