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
    // What a screen reader hears of one of the grid's cells; empty for a
    // cell that holds no day.
    using Vorlesetext = std::function<QString(const QWidget*)>;

    Rasterrahmen(QWidget* eltern, const QString& name, const Ort& ort);

    void beim_schritt(SchrittHandler handler);
    // The frame's controls that are the grid's cells, the items of its list;
    // the others (week numbers, rules) stand beside them.
    void setze_zellen(QList<QWidget*> zellen);
    bool ist_zelle(const QWidget* steuerelement) const;
    void beim_vorlesen(Vorlesetext vorlesetext);
    QString vorlesetext(const QWidget* zelle) const;
    // One of the frame's own controls.
    void setze_aktuelles(QWidget* steuerelement);
    QWidget* aktuelles() const { return aktuelles_; }

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;
    void paintEvent(QPaintEvent* ereignis) override;

private:
    SchrittHandler schritt_;
    QList<QWidget*> zellen_;
    Vorlesetext vorlesetext_;
    QPointer<QWidget> aktuelles_;
};
