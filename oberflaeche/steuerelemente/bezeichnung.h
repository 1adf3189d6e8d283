#pragma once

#include "oberflaeche/grundlagen/ereignis.h"
#include "oberflaeche/grundlagen/masse.h"

#include <QLabel>
#include <QPixmap>
#include <QPoint>
#include <cstdint>
#include <string>
#include <string_view>

// A label: caption, colours and border, and the mouse events the windows
// handle. A label can be dragged onto another label that accepts drops.
class Bezeichnung : public QLabel {
    Q_OBJECT

public:
    enum class Ausrichtung { links, mitte, rechts };

    Bezeichnung(QWidget* eltern, const QString& name, std::string_view text, const Ort& ort,
                Ausrichtung ausrichtung = Ausrichtung::links);

    void setze_text(std::string_view text);
    std::string text_wert() const;
    // Until a background is set, a label shows that of its window or frame,
    // the light grey face.
    void setze_hintergrund(std::uint32_t rgb);
    void setze_textfarbe(std::uint32_t rgb);
    void setze_rahmen(bool einfach);
    bool hat_rahmen() const;
    // The highlighted day: assistive technology hears it as selected, and
    // hears of each change.
    void setze_ausgewaehlt(bool ausgewaehlt);
    bool ist_ausgewaehlt() const { return ausgewaehlt_; }

signals:
    // The caption changed from `vorher`; a label with a name of its own,
    // which Qt does not report then, has it told from here.
    void text_geaendert(const QString& vorher);
    void gedrueckt();
    void doppelgeklickt();
    void geklickt();
    void abgelegt();

public:
    // MouseDown of any button, DblClick, and Click of the left button.
    void beim_druecken(Handler handler);
    void beim_doppelklick(Handler handler);
    void beim_klicken(Handler handler);

    void setze_ziehsymbol(const QPixmap& symbol);
    // Called from a MouseDown handler: the drag begins once the pointer has
    // moved the platform's drag distance, so that a double-click still arrives.
    void ziehen_beginnen();
    // Accepts labels dragged within the program.
    void beim_ablegen(Handler handler);
    // What a drop does, for the offscreen platform, which cannot drag.
    void ablegen();

protected:
    // Runs the Click handler, as a release of the left button over the label does.
    void klicken();

    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void mouseDoubleClickEvent(QMouseEvent* ereignis) override;
    void dragEnterEvent(QDragEnterEvent* ereignis) override;
    void dropEvent(QDropEvent* ereignis) override;

private:
    QPixmap ziehsymbol_;
    bool ausgewaehlt_ = false;
    bool ziehen_vorgemerkt_ = false;
    QPoint druckpunkt_;
};
