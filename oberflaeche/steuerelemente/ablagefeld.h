#pragma once

#include "oberflaeche/steuerelemente/bezeichnung.h"

#include <string>

// A label that receives dates: day cells dragged from the grid, as every
// Bezeichnung that accepts drops does, and besides from the keyboard and from
// other programs. It takes the focus and shows it with a frame.
class Ablagefeld : public Bezeichnung {
    Q_OBJECT

public:
    Ablagefeld(QWidget* eltern, const QString& name, std::string_view text, const Ort& ort);

signals:
    // Space while the field has the focus.
    void leertaste();
    // The platform's paste keys (Ctrl+V, Shift+Insert) while it has the focus.
    void eingefuegt();
    // A plain text dropped on the field, from this program or another; the
    // field takes such drops once a handler hangs on this signal.
    void text_abgelegt(const std::string& text);

protected:
    void connectNotify(const QMetaMethod& signal) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    void paintEvent(QPaintEvent* ereignis) override;
    void dragEnterEvent(QDragEnterEvent* ereignis) override;
    void dropEvent(QDropEvent* ereignis) override;

private:
    bool behandelt(void (Ablagefeld::*signal)()) const;
    bool text_wird_abgelegt() const;
};
