#include "oberflaeche/menue_tasten/alt_allein.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>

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
    qApp->installEventFilter(this);
}

bool AltAllein::im_fenster(const QObject* objekt) const
{
    return objekt->isWidgetType() && static_cast<const QWidget*>(objekt)->window() == fenster_;
}

bool AltAllein::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (gibt_weiter_)
        return false;
    switch (ereignis->type()) {
    // The override that the bar would take for the start of an Alt alone
    // never reaches it.
    case QEvent::ShortcutOverride:
        return im_fenster(objekt) && ist_alt(*static_cast<QKeyEvent*>(ereignis));
    // A key is counted where it reaches a control or a menu, not where the
    // window system first hands it to the window.
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (objekt->isWidgetType())
            tastenereignis(objekt, *static_cast<QKeyEvent*>(ereignis));
        break;
    // What Qt's bar takes for the end of an Alt alone, too.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::ActivationChange:
    case QEvent::Shortcut:
        allein_unten_ = false;
        break;
    default:
        break;
    }
    return false;
}

void AltAllein::tastenereignis(const QObject* objekt, const QKeyEvent& taste)
{
    // The modifiers are those of the key's own moment. The keyboard's state
    // now (QGuiApplication::queryKeyboardModifiers) belongs to a later key
    // when keys come late, and says nothing of this one.
    if (taste.type() == QEvent::KeyPress) {
        // Alt's own repeat while it is held changes nothing.
        if (!allein_unten_ || taste.key() != unten_) {
            allein_unten_ = ist_alt_allein(taste) && im_fenster(objekt);
            unten_ = taste.key();
        }
        return;
    }
    const bool allein = allein_unten_ && taste.key() == unten_ && ist_alt_allein(taste) && im_fenster(objekt);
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
