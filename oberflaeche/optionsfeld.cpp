/*
 * A radio button that gets its caption, object name and pixel geometry on construction.
 */
#include "oberflaeche/optionsfeld.h"

#include "oberflaeche/text.h"

Optionsfeld::Optionsfeld(QWidget* eltern, const QString& name, std::string_view beschriftung, const Ort& ort)
    : QRadioButton(qt_text(beschriftung), eltern)
{
    setObjectName(name);
    setGeometry(px_rechteck(ort));
}
