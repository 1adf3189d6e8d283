#pragma once

#include "oberflaeche/grundlagen/masse.h"

#include <QFrame>

// A frame without caption: an etched border that groups controls.
class Rahmen : public QFrame {
    Q_OBJECT

public:
    Rahmen(QWidget* eltern, const QString& name, const Ort& ort);
};
