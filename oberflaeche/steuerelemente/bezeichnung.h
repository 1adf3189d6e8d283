#pragma once

#include "oberflaeche/grundlagen/masse.h"
#include "oberflaeche/steuerelemente/ausrichtung.h"
#include "oberflaeche/steuerelemente/flaeche.h"

#include <QLabel>
#include <string>
#include <string_view>

// A label: its caption (colours and border in flaeche.h), its Click, and
// the drops of day cells it accepts.
class Bezeichnung : public QLabel {
    Q_OBJECT

public:
    using Ausrichtung = ::Ausrichtung;

    Bezeichnung(QWidget* eltern, const QString& name, std::string_view text, const Ort& ort,
                Ausrichtung ausrichtung = Ausrichtung::links);

    void setze_text(std::string_view text);
    std::string text_wert() const;

signals:
    // The caption changed from `vorher`; a label with a name of its own,
    // which Qt does not report then, has it told from here.
    void text_geaendert(const QString& vorher);
    // Click of the left button.
    void geklickt();
    // A day cell dragged within the program dropped on the label, which
    // takes such drops once a handler hangs on this signal.
    void abgelegt();

public:
    // What a drop does, for the offscreen platform, which cannot drag.
    void ablegen();

protected:
    void connectNotify(const QMetaMethod& signal) override;
    // Runs the Click handler, as a release of the left button over the label does.
    void klicken();

    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void dragEnterEvent(QDragEnterEvent* ereignis) override;
    void dropEvent(QDropEvent* ereignis) override;
};
