#pragma once

#include <QAccessibleInterface>
#include <QRect>

// A text that a screen reader reads and cannot change, for accessible
// objects whose text is one run of plain characters without a caret.
class Lesetext : public QAccessibleTextInterface {
public:
    virtual QString lesetext() const = 0;

    void selection(int, int* anfang, int* ende) const override { *anfang = *ende = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int anfang, int ende) const override { return lesetext().mid(anfang, ende - anfang); }
    int characterCount() const override { return static_cast<int>(lesetext().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* anfang, int* ende) const override
    {
        *anfang = 0;
        *ende = characterCount();
        return {};
    }
};
