#pragma once

#include <QObject>

class QKeyEvent;
class QMainWindow;

// A short press of Alt alone marks the first entry of a window's menu bar,
// as Qt's bar does itself; the bar also decides it itself, but from two
// sources that late keys put out of step: the shortcut override of Alt's
// press, which comes the moment the window system reads the key, and Alt's
// release, which comes when its turn comes (behind the window system's
// queue, and while a screen reader listens behind a round trip to it). The
// release of one chord's Alt then follows the next chord's press, and the
// chord counts as an Alt alone. Here the decision is made from the presses
// and releases alone, in the order they reach the window, and the bar is
// handed its Alt only once it was alone.
class AltAllein : public QObject {
public:
    explicit AltAllein(QMainWindow* fenster);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    bool fensterereignis(QEvent* ereignis);
    void tastenereignis(const QKeyEvent& taste);
    void der_leiste_geben();

    QMainWindow* fenster_;
    // Alt is down, and nothing else has happened since it went down.
    bool allein_unten_ = false;
    // The key that went down last.
    int unten_ = 0;
    bool gibt_weiter_ = false;
};
