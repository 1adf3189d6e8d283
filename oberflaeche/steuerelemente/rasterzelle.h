#pragma once

#include "oberflaeche/grundlagen/masse.h"
#include "oberflaeche/steuerelemente/ausrichtung.h"
#include "oberflaeche/steuerelemente/flaeche.h"

#include <QFrame>
#include <QPixmap>
#include <QPoint>
#include <functional>
#include <string>
#include <string_view>

// A cell of a grid: a short caption with colours and a border (flaeche.h);
// the border leaves the caption where it stands. It is no accessible object
// of its own: the grid reads the days it shows as the items of a list, so a
// new caption in a cell is nothing assistive technology has to hear of. A
// cell takes presses and double-clicks, and a day can be dragged onto a
// label that accepts drops.
class Rasterzelle : public QFrame {
    Q_OBJECT

public:
    Rasterzelle(QWidget* eltern, const QString& name, const Ort& ort, Ausrichtung ausrichtung);

    void setze_text(std::string_view text);
    std::string text_wert() const;
    // The highlighted day: assistive technology hears it as selected.
    void setze_ausgewaehlt(bool ausgewaehlt) { ausgewaehlt_ = ausgewaehlt; }
    bool ist_ausgewaehlt() const { return ausgewaehlt_; }

    // What the cell shows while it is dragged, made when a drag begins.
    void setze_ziehsymbol(std::function<QPixmap()> symbol);
    // Called from a MouseDown handler: the drag begins once the pointer has
    // moved the platform's drag distance, so that a double-click still arrives.
    void ziehen_beginnen();
    // What a dragged cell carries, which a label that accepts drops asks for.
    static const QString& ziehformat();

signals:
    // MouseDown of any button, and DblClick.
    void gedrueckt();
    void doppelgeklickt();

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void mouseDoubleClickEvent(QMouseEvent* ereignis) override;

private:
    QString text_;
    Qt::Alignment ausrichtung_;
    std::function<QPixmap()> ziehsymbol_;
    bool ausgewaehlt_ = false;
    bool ziehen_vorgemerkt_ = false;
    QPoint druckpunkt_;
};
