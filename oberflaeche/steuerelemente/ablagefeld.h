#pragma once

#include "oberflaeche/steuerelemente/bezeichnung.h"

#include <functional>
#include <string>

// A label that receives dates: dragged labels of the program as every
// Bezeichnung that accepts drops, and besides from the keyboard and from
// other programs. It takes the focus and shows it with a frame.
class Ablagefeld : public Bezeichnung {
    Q_OBJECT

public:
    using TextHandler = std::function<void(const std::string&)>;

    Ablagefeld(QWidget* eltern, const QString& name, std::string_view text, const Ort& ort);

    // Space while the field has the focus.
    void bei_leertaste(Handler handler);
    // The platform's paste keys (Ctrl+V, Shift+Insert) while it has the focus.
    void beim_einfuegen(Handler handler);
    // A plain text dropped on the field, from this program or another.
    void beim_text_ablegen(TextHandler handler);

signals:
    void leertaste();
    void eingefuegt();
    void text_abgelegt(const std::string& text);

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;
    void paintEvent(QPaintEvent* ereignis) override;
    void dragEnterEvent(QDragEnterEvent* ereignis) override;
    void dropEvent(QDropEvent* ereignis) override;

private:
    bool behandelt(void (Ablagefeld::*signal)()) const;
    bool text_wird_abgelegt() const;
};
