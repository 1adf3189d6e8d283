#pragma once

#include "oberflaeche/fenster.h"

class Zeitfuchs_Info_Form : public Fenster {
    Q_OBJECT

public:
    explicit Zeitfuchs_Info_Form(QWidget* eigentuemer);
};
