#pragma once

#include "oberflaeche/grundlagen/farben.h"

#include <QWidget>
#include <cstdint>

// A straight line between two points given in twips. Horizontal and vertical
// lines only, which is all the layouts draw.
class Linie : public QWidget {
    Q_OBJECT

public:
    Linie(QWidget* eltern, const QString& name, int x1, int y1, int x2, int y2,
          std::uint32_t rgb = farbe::schwarz);

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    QColor farbe_;
};
