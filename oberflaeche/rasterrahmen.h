#pragma once

#include "oberflaeche/rahmen.h"

#include <QPointer>
#include <functional>

// A frame that holds a grid of controls and takes the focus for all of them
// as one tab stop. The arrow keys, Home and End go to a handler; the frame
// shows the focus around the control that the window names as current.
class Rasterrahmen : public Rahmen {
    Q_OBJECT

public:
    enum class Schritt { zurueck, vor, zeile_hoch, zeile_runter, anfang, ende };
    using SchrittHandler = std::function<void(Schritt)>;

    Rasterrahmen(QWidget* eltern, const QString& name, const Ort& ort);

    void beim_schritt(SchrittHandler handler);
    // One of the frame's own controls.
    void setze_aktuelles(QWidget* steuerelement);
    QWidget* aktuelles() const { return aktuelles_; }

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;
    void paintEvent(QPaintEvent* ereignis) override;

private:
    SchrittHandler schritt_;
    QPointer<QWidget> aktuelles_;
};
