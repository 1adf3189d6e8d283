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

void Bildlaufleiste::bei_aenderung(Handler handler)
{
    // valueChanged is emitted synchronously and only when the value differs.
    bei_signal(this, &QAbstractSlider::valueChanged, std::move(handler));
}

void Bildlaufleiste::beim_vorlesen(Werttext werttext)
{
    werttext_ = std::move(werttext);
}

QString Bildlaufleiste::werttext() const
{
    return werttext_ ? werttext_(value()) : QString::number(value());
}

void Bildlaufleiste::keyPressEvent(QKeyEvent* ereignis)
{
    // Qt's horizontal bar takes Left as a step on and Right as a step back;
    // here Left and Up step back and Right and Down on, as the arrows do.
    switch (ereignis->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        triggerAction(SliderSingleStepSub);
        return;
    case Qt::Key_Right:
    case Qt::Key_Down:
        triggerAction(SliderSingleStepAdd);
        return;
    case Qt::Key_PageUp:
        triggerAction(SliderPageStepSub);
        return;
    case Qt::Key_PageDown:
        triggerAction(SliderPageStepAdd);
        return;
    default:
        QScrollBar::keyPressEvent(ereignis);
    }
}
