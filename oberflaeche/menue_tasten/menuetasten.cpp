// F10 and Esc on a window's menu bar, and the focus that goes back from it.
#include "oberflaeche/menue_tasten/menuetasten.h"

#include "oberflaeche/grundlagen/text.h"
#include "oberflaeche/menue_tasten/alt_allein.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QWindow>
#include <algorithm>
#include <utility>

Menuetasten::Menuetasten(QMainWindow* fenster) : QObject(fenster), fenster_(fenster)
{
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), fenster);
    connect(f10, &QShortcut::activated, this, &Menuetasten::erstes_menue_oeffnen);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* neu) { fokus_merken(neu); });
    fokus_merken(fenster->focusWidget());
    fenster->menuBar()->installEventFilter(this);
    new AltAllein(fenster);
}

QMenu* Menuetasten::menue(const QString& name, std::string_view titel)
{
    QMenu* m = fenster_->menuBar()->addMenu(qt_text(titel));
    m->setObjectName(name);
    m->menuAction()->setObjectName(name);
    m->installEventFilter(this);
    return m;
}

QAction* Menuetasten::eintrag(QMenu* menue, const QString& name, std::string_view titel, Handler handler)
{
    return verbinden(menue->addAction(qt_text(titel)), name, std::move(handler));
}

QAction* Menuetasten::leisteneintrag(const QString& name, std::string_view titel, Handler handler)
{
    return verbinden(fenster_->menuBar()->addAction(qt_text(titel)), name, std::move(handler));
}

QAction* Menuetasten::verbinden(QAction* eintrag, const QString& name, Handler handler)
{
    eintrag->setObjectName(name);
    connect(eintrag, &QAction::triggered, this, [this, h = std::move(handler)] {
        ereignis_ausfuehren(h);
        fokus_zurueckgeben();
    });
    return eintrag;
}

void Menuetasten::fokus_merken(QWidget* neu)
{
    if (neu != nullptr && neu->window() == fenster_ && neu != fenster_->menuBar())
        fokus_ = neu;
}

void Menuetasten::erstes_menue_oeffnen()
{
    QMenuBar* leiste = fenster_->menuBar();
    const QList<QAction*> eintraege = leiste->actions();
    const auto erster = std::find_if(eintraege.begin(), eintraege.end(), [](const QAction* eintrag) {
        return eintrag->isVisible() && eintrag->isEnabled() && !eintrag->isSeparator();
    });
    if (erster == eintraege.end())
        return;
    // With the focus on the bar, the arrow keys go on along it also past
    // the items that open no menu, and Enter presses them.
    leiste->setFocus(Qt::MenuBarFocusReason);
    leiste->setActiveAction(*erster);
}

void Menuetasten::fokus_zurueckgeben()
{
    const QWidget* jetzt = fenster_->focusWidget();
    if (fokus_ && (jetzt == nullptr || jetzt == fenster_->menuBar()))
        fokus_->setFocus(Qt::OtherFocusReason);
}

bool Menuetasten::eventFilter(QObject* objekt, QEvent* ereignis)
{
    const bool taste = ereignis->type() == QEvent::KeyPress || ereignis->type() == QEvent::KeyRelease;
    if (auto* menue = qobject_cast<QMenu*>(objekt))
        return taste && !menue->isVisible() && weiterleiten(ereignis);
    // Qt gives the focus back itself only when Alt opened the bar; once the
    // bar has handled the key, a bar that has let go of its entries keeps it
    // no longer.
    if (ereignis->type() == QEvent::KeyPress) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (fenster_->menuBar()->activeAction() == nullptr)
                    fokus_zurueckgeben();
            },
            Qt::QueuedConnection);
    }
    return QObject::eventFilter(objekt, ereignis);
}

// A key that comes late still goes to the window it was read for (so a
// screen reader hands it back), and one read while a menu was open may reach
// it after an earlier key has closed it. Had it come in time, it would have
// come after that key, so it goes where the keyboard is now.
bool Menuetasten::weiterleiten(QEvent* taste)
{
    if (fenster_->windowHandle() != nullptr)
        QCoreApplication::sendEvent(fenster_->windowHandle(), taste);
    return true;
}
