#include "oberflaeche/fenster/menueleistenstil.h"

#include <QStyleOptionMenuItem>
#include <QWidget>

void Menueleistenstil::drawControl(ControlElement element,
                                   const QStyleOption* option,
                                   QPainter* maler,
                                   const QWidget* widget) const
{
    // A bar with the focus is led by the keyboard; under the mouse alone the
    // bar keeps Fusion's look.
    const auto* eintrag = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element == CE_MenuBarItem && eintrag != nullptr && (eintrag->state & State_Selected) && widget != nullptr &&
        widget->hasFocus()) {
        QStyleOptionMenuItem gewaehlt = *eintrag;
        gewaehlt.state |= State_Sunken;
        QProxyStyle::drawControl(element, &gewaehlt, maler, widget);
        return;
    }
    QProxyStyle::drawControl(element, option, maler, widget);
}
