/*
 * Changes a control's look through its palette and frame style, skipping a background or border
 * that is already as asked.
 */
#include "oberflaeche/steuerelemente/flaeche.h"

#include "oberflaeche/grundlagen/farben.h"

void setze_hintergrund(QWidget& steuerelement, std::uint32_t rgb)
{
    // The colour alone does not settle it: without auto-fill the control still shows its parent's
    // ground, even when its palette holds this very colour.
    if (steuerelement.autoFillBackground() && steuerelement.palette().color(QPalette::Window) == qt_farbe(rgb))
        return;
    steuerelement.setAutoFillBackground(true);
    QPalette p = steuerelement.palette();
    p.setColor(QPalette::Window, qt_farbe(rgb));
    steuerelement.setPalette(p);
}

void setze_textfarbe(QWidget& steuerelement, std::uint32_t rgb)
{
    QPalette p = steuerelement.palette();
    p.setColor(QPalette::WindowText, qt_farbe(rgb));
    steuerelement.setPalette(p);
}

void setze_rahmen(QFrame& steuerelement, bool einfach)
{
    if (hat_rahmen(steuerelement) == einfach)
        return;
    steuerelement.setFrameStyle(einfach ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
    steuerelement.setLineWidth(1);
}

bool hat_rahmen(const QFrame& steuerelement)
{
    return steuerelement.frameShape() != QFrame::NoFrame;
}
