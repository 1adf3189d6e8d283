#pragma once

#include <QProxyStyle>

// The program's style with the keyboard focus drawn where the eye finds it:
// a control that has the focus gets the focus frame (fokusrahmen.h) in the
// selection colour along the inside of its edge, three pixels on buttons,
// boxes and lists, two on scroll bars and option buttons. Fusion marks
// a focused button only by a darker outline, which the default button
// always has, and a focused scroll bar not at all. The controls that paint
// their focus themselves (links, drop fields, the grid, the text area) keep
// theirs.
class Fokusstil : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element,
                     const QStyleOption* option,
                     QPainter* maler,
                     const QWidget* widget) const override;
    void drawComplexControl(ComplexControl steuerelement,
                            const QStyleOptionComplex* option,
                            QPainter* maler,
                            const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element,
                       const QStyleOption* option,
                       QPainter* maler,
                       const QWidget* widget) const override;
};
