#include "oberflaeche/steuerelemente/bildlaufleiste.h"

#include <QKeyEvent>

Bildlaufleiste::Bildlaufleiste(QWidget* eltern, const QString& name, const Bereich& bereich, const Ort& ort)
    : QScrollBar(Qt::Horizontal, eltern)
{
    setObjectName(name);
    setRange(bereich.minimum, bereich.maximum);
    setPageStep(bereich.grosser_schritt);
    setSingleStep(bereich.kleiner_schritt);
    setValue(bereich.startwert);
    setTracking(false);
    setFocusPolicy(Qt::StrongFocus);
    setGeometry(px_rechteck(ort));
}

void Bildlaufleiste::setze_wert(int wert)
{
    setValue(wert);
}

void Bildlaufleiste::beim_vorlesen(Werttext werttext)
{
    werttext_ = std::move(werttext);
}

QString Bildlaufleiste::werttext() const
{
    return werttext_ ? werttext_(value()) : QString::number(value());
}

// Qt's scroll bar has inverted controls, so that Up and Page Up step back
// as on a vertical bar; they turn Left into a step on and Right into a step
// back as well. Here Left steps back and Right on, as the arrows do.
void Bildlaufleiste::keyPressEvent(QKeyEvent* ereignis)
{
    if (ereignis->key() == Qt::Key_Left)
        triggerAction(SliderSingleStepSub);
    else if (ereignis->key() == Qt::Key_Right)
        triggerAction(SliderSingleStepAdd);
    else
        QScrollBar::keyPressEvent(ereignis);
}
