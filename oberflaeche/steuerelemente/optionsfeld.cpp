/*
 * A captioned radio button placed by `ort`; Qt makes buttons with the same parent exclusive.
 */
#include "oberflaeche/steuerelemente/optionsfeld.h"

#include "oberflaeche/grundlagen/text.h"

Optionsfeld::Optionsfeld(QWidget* eltern, const QString& name, std::string_view beschriftung, const Ort& ort)
    : QRadioButton(qt_text(beschriftung), eltern)
{
    setObjectName(name);
    setGeometry(px_rechteck(ort));
}
