#pragma once

#include "oberflaeche/grundlagen/ereignis.h"

#include <QObject>
#include <QPointer>
#include <string_view>

class QAction;
class QMainWindow;
class QMenu;
class QWidget;

// A window's menu bar, also by keyboard. F10 opens the first menu; a short
// press of Alt alone marks the bar's first entry (alt_allein.h). Esc on the
// bar leaves it, and the control that had the focus before the bar took it
// has it again; so it has after an item's handler, once its window has
// closed. The menus and items are Qt's; what is made here runs its handler as
// an event and gives the focus back afterwards.
class Menuetasten : public QObject {
    Q_OBJECT

public:
    explicit Menuetasten(QMainWindow* fenster);

    QMenu* menue(const QString& name, std::string_view titel);
    QAction* eintrag(QMenu* menue, const QString& name, std::string_view titel, Handler handler);
    // An item on the bar itself that acts when clicked.
    QAction* leisteneintrag(const QString& name, std::string_view titel, Handler handler);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    QAction* verbinden(QAction* eintrag, const QString& name, Handler handler);
    void erstes_menue_oeffnen();
    void fokus_merken(QWidget* neu);
    void fokus_zurueckgeben();
    bool weiterleiten(QEvent* taste);

    QMainWindow* fenster_;
    // The last control of the window outside the menu bar that had the focus.
    QPointer<QWidget> fokus_;
};
