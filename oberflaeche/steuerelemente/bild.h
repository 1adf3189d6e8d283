#pragma once

#include "oberflaeche/grundlagen/masse.h"

#include <QLabel>
#include <QPixmap>

// A picture box that takes the size of its image.
class Bild : public QLabel {
    Q_OBJECT

public:
    Bild(QWidget* eltern, const QString& name, const QPixmap& bild, const Ort& ort);
};
