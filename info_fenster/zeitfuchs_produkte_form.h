#pragma once

#include "oberflaeche/fenster.h"

class Zeitfuchs_Produkte_Form : public Fenster {
    Q_OBJECT

public:
    explicit Zeitfuchs_Produkte_Form(QWidget* eigentuemer);
};
