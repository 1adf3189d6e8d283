#pragma once

#include "oberflaeche/vorlesen/zugangstext.h"

#include <QRect>

// A text that a screen reader reads and cannot change, for accessible
// objects whose text is one run of plain characters without a caret.
class Lesetext : public Zugangstext {
public:
    void selection(int, int* anfang, int* ende) const override { *anfang = *ende = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
};
