#pragma once

#include "oberflaeche/grundlagen/masse.h"

#include <QFrame>

#include <QElapsedTimer>
#include <QPointer>
#include <functional>

// A frame that holds a grid of controls and takes the focus for all of them
// as one tab stop. The arrow keys, Home, End, Page Up and Page Down (with
// Ctrl too) and the mouse wheel over the frame go to a handler as steps,
// the platform's copy keys to another; the frame shows the focus around the
// control that the window names as current.
// Over accessibility the frame is a list of the cells that hold a day, and
// the current one is its focused item.
class Rasterrahmen : public QFrame {
    Q_OBJECT

public:
    enum class Schritt {
        zurueck,
        vor,
        zeile_hoch,
        zeile_runter,
        anfang,
        ende,
        monat_zurueck,
        monat_vor,
        jahr_zurueck,
        jahr_vor,
    };
    // What a screen reader hears of one of the grid's cells; empty for a
    // cell that holds no day.
    using Vorlesetext = std::function<QString(const QWidget*)>;

    Rasterrahmen(QWidget* eltern, const QString& name, const Ort& ort);

    // The frame's controls that are the grid's cells; the others (week
    // numbers, rules) stand beside them.
    void setze_zellen(QList<QWidget*> zellen);
    void beim_vorlesen(Vorlesetext vorlesetext);
    // The cells that hold a day, in order: the items of the frame's list.
    QList<QWidget*> tage() const;
    QString vorlesetext(const QWidget* zelle) const;
    // One of the frame's own controls.
    void setze_aktuelles(QWidget* steuerelement);
    QWidget* aktuelles() const { return aktuelles_; }

signals:
    // A key or a wheel notch of the grid's; while no handler hangs on a
    // signal, its key goes on to the window.
    void schritt(Schritt richtung);
    void kopieren();

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;
    void wheelEvent(QWheelEvent* ereignis) override;
    void paintEvent(QPaintEvent* ereignis) override;
    void focusInEvent(QFocusEvent* ereignis) override;
    void focusOutEvent(QFocusEvent* ereignis) override;

private:
    void fokus_melden();
    void aktuelles_melden();

    QList<QWidget*> zellen_;
    Vorlesetext vorlesetext_;
    QPointer<QWidget> aktuelles_;
    // What the wheel turned short of a whole notch, in eighths of a degree.
    int raddrehung_ = 0;
    // Whether a report of the current day is due, and the time since the
    // last one.
    bool meldung_geplant_ = false;
    QElapsedTimer seit_meldung_;
    // The day the last focus report told, against telling it twice.
    QString gemeldet_;
};
