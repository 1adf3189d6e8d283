/*
 * Sets up a horizontal QScrollBar from a Bereich; with tracking off, dragging reports the value on
 * release, not at each step.
 */
#include "oberflaeche/bildlaufleiste.h"

Bildlaufleiste::Bildlaufleiste(QWidget* eltern, const QString& name, const Bereich& bereich, const Ort& ort)
    : QScrollBar(Qt::Horizontal, eltern)
{
    setObjectName(name);
    // The range comes first: setValue clamps to it, and Qt's default range ends at 99.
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
    connect(this, &QAbstractSlider::valueChanged, this, [h = std::move(handler)] { ereignis_ausfuehren(h); });
}
