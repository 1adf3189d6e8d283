#pragma once

#include "oberflaeche/grundlagen/masse.h"

#include <QScrollBar>
#include <functional>

// A horizontal scroll bar. Change (valueChanged) is raised by arrows, track
// clicks and the release of the thumb (not while it is dragged), by the keys,
// and by a set from code that changes the value, nested inside the set. The
// keys run the way the arrows do: Left and Up back, Right and Down on, Page
// Up and Page Down the large step.
class Bildlaufleiste : public QScrollBar {
    Q_OBJECT

public:
    struct Bereich {
        int minimum;
        int maximum;
        int grosser_schritt;
        int kleiner_schritt;
        int startwert;
    };

    Bildlaufleiste(QWidget* eltern, const QString& name, const Bereich& bereich, const Ort& ort);

    void setze_wert(int wert);
    // What a value stands for, as assistive technology reads it: a year, a
    // month's name. Without it, the number.
    using Werttext = std::function<QString(int)>;
    void beim_vorlesen(Werttext werttext);
    QString werttext() const;

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    Werttext werttext_;
};
