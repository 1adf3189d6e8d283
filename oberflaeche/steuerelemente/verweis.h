#pragma once

#include "oberflaeche/steuerelemente/bezeichnung.h"

#include <QCursor>

// A label that reads as a link: blue, underlined in the font it inherits, and
// with `zeiger` while the mouse is over it. It is a tab stop with a focus
// frame, and Enter or Space acts as a click does; what a click opens is the
// caller's handler.
class Verweis : public Bezeichnung {
    Q_OBJECT

public:
    Verweis(QWidget* eltern, const QString& name, std::string_view text, const Ort& ort, const QCursor& zeiger,
            Ausrichtung ausrichtung = Ausrichtung::links);

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;
    void paintEvent(QPaintEvent* ereignis) override;
};
