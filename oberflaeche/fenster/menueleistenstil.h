#pragma once

#include <QProxyStyle>

// The program's style with the menu bar's entry that the keyboard has reached
// drawn as chosen. Fusion draws an entry so only while its menu is open, so
// after Alt, or on an entry that opens no menu, the bar would show nothing.
class Menueleistenstil : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element,
                     const QStyleOption* option,
                     QPainter* maler,
                     const QWidget* widget) const override;
};
