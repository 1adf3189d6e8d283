#pragma once

#include "oberflaeche/grundlagen/masse.h"

#include <QPushButton>
#include <string_view>

// A button. Enter presses it while it has the focus.
class Schaltflaeche : public QPushButton {
    Q_OBJECT

public:
    Schaltflaeche(QWidget* eltern, const QString& name, std::string_view beschriftung, const Ort& ort);

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;
};
