#pragma once

#include "oberflaeche/grundlagen/masse.h"

#include <QRadioButton>
#include <string_view>

// An option button; the option buttons of one frame exclude each other.
class Optionsfeld : public QRadioButton {
    Q_OBJECT

public:
    Optionsfeld(QWidget* eltern, const QString& name, std::string_view beschriftung, const Ort& ort);
};
