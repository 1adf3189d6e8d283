/*
 * Sets up a sunken box border, one pixel wide, placed by `ort`.
 */
#include "oberflaeche/steuerelemente/rahmen.h"

Rahmen::Rahmen(QWidget* eltern, const QString& name, const Ort& ort)
    : QFrame(eltern)
{
    setObjectName(name);
    setFrameStyle(QFrame::Box | QFrame::Sunken);
    setLineWidth(1);
    setGeometry(px_rechteck(ort));
}
