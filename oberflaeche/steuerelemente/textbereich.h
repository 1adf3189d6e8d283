#pragma once

#include "oberflaeche/grundlagen/masse.h"

#include <QPlainTextEdit>
#include <string>
#include <string_view>

// A multi-line text box that wraps at its width and always shows a vertical
// scroll bar. Only the program writes it; the user can select, copy and
// scroll the text. With the focus it shows the focus frame around the text.
class Textbereich : public QPlainTextEdit {
    Q_OBJECT

public:
    Textbereich(QWidget* eltern, const QString& name, const Ort& ort);

    std::string text_wert() const;

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void scrollContentsBy(int dx, int dy) override;
    void focusInEvent(QFocusEvent* ereignis) override;
    void focusOutEvent(QFocusEvent* ereignis) override;
};
