// The window's menu bar: menus, their items, and items on the bar itself.
#include "oberflaeche/fenster/fenster.h"

#include "oberflaeche/grundlagen/text.h"
#include "oberflaeche/menue_tasten/menuetasten.h"

#include <QMenu>
#include <QMenuBar>

QMenu* Fenster::menue(const QString& name, std::string_view titel)
{
    QMenu* m = menuBar()->addMenu(qt_text(titel));
    m->setObjectName(name);
    // A QMenu and the action that stands for it on the bar are separate objects, so each needs the
    // name to be found by it.
    m->menuAction()->setObjectName(name);
    return m;
}

QAction* Fenster::menueeintrag(QMenu* menue, const QString& name, std::string_view titel, Handler handler)
{
    return eintrag_verbinden(menue->addAction(qt_text(titel)), name, std::move(handler));
}

QAction* Fenster::menueleisteneintrag(const QString& name, std::string_view titel, Handler handler)
{
    return eintrag_verbinden(menuBar()->addAction(qt_text(titel)), name, std::move(handler));
}

QAction* Fenster::eintrag_verbinden(QAction* eintrag, const QString& name, Handler handler)
{
    eintrag->setObjectName(name);
    // Created once, by the first item that finds none, and owned by the window as its QObject
    // parent. The lambda below uses it unchecked, so it has to exist before the item can trigger.
    if (menuetasten_ == nullptr)
        menuetasten_ = new Menuetasten(this);
    // The focus goes back only after the handler has run. A handler that puts it on a control
    // keeps it there, since fokus_zurueckgeben acts only when the window has no focus widget or
    // the menu bar holds it.
    connect(eintrag, &QAction::triggered, this, [this, h = std::move(handler)] {
        ereignis_ausfuehren(h);
        menuetasten_->fokus_zurueckgeben();
    });
    return eintrag;
}
