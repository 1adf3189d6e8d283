#include "oberflaeche/fenster/fokusstil.h"

#include "oberflaeche/steuerelemente/fokusrahmen.h"

#include <QPainter>
#include <QStyleOption>

namespace {

// Where a control's focus frame runs.
enum class Lage {
    keine,
    // Along the edge: scroll bars and option buttons have no outline to keep.
    am_rand,
    // Buttons, boxes and lists have a one-pixel outline of their own, which
    // Fusion darkens on the default button, and on the focus only where the
    // keyboard moved it. The frame lies inside the outline, so that it
    // differs from both, and is a pixel wider to make up for the outline it
    // leaves out.
    im_umriss,
};

void markieren(QPainter& maler, const QStyleOption* option, Lage lage)
{
    if (option == nullptr || !(option->state & QStyle::State_HasFocus))
        return;
    if (lage == Lage::am_rand)
        fokusrahmen_zeichnen(maler, option->rect);
    else if (lage == Lage::im_umriss)
        fokusrahmen_zeichnen(maler, option->rect.adjusted(1, 1, -1, -1), 3);
}

}  // namespace

void Fokusstil::drawControl(ControlElement element,
                            const QStyleOption* option,
                            QPainter* maler,
                            const QWidget* widget) const
{
    QProxyStyle::drawControl(element, option, maler, widget);
    const Lage lage = element == CE_RadioButton ? Lage::am_rand
                      : element == CE_PushButton ? Lage::im_umriss
                                                 : Lage::keine;
    markieren(*maler, option, lage);
}

void Fokusstil::drawComplexControl(ComplexControl steuerelement,
                                   const QStyleOptionComplex* option,
                                   QPainter* maler,
                                   const QWidget* widget) const
{
    QProxyStyle::drawComplexControl(steuerelement, option, maler, widget);
    const Lage lage = steuerelement == CC_ScrollBar  ? Lage::am_rand
                      : steuerelement == CC_ComboBox ? Lage::im_umriss
                                                     : Lage::keine;
    markieren(*maler, option, lage);
}

void Fokusstil::drawPrimitive(PrimitiveElement element,
                              const QStyleOption* option,
                              QPainter* maler,
                              const QWidget* widget) const
{
    QProxyStyle::drawPrimitive(element, option, maler, widget);
    // A text box draws its text after its panel, over the frame.
    markieren(*maler, option, element == PE_PanelLineEdit ? Lage::im_umriss : Lage::keine);
}
