#pragma once

#include <QObject>
#include <QPointer>

class QMainWindow;
class QWidget;

// A window's menu bar by keyboard. F10 opens the first menu; a short press of
// Alt alone marks the bar's first entry, as Qt does itself. Esc on the bar
// leaves it, and the control that had the focus before the bar took it has it
// again; so it has after an item's handler, once its window has closed.
class Menuetasten : public QObject {
    Q_OBJECT

public:
    explicit Menuetasten(QMainWindow* fenster);

    // Called when an item's handler has returned.
    void fokus_zurueckgeben();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void erstes_menue_oeffnen();
    void fokus_merken(QWidget* neu);

    QMainWindow* fenster_;
    // The last control of the window outside the menu bar that had the focus.
    QPointer<QWidget> fokus_;
};
