#pragma once

#include "oberflaeche/vorlesen/zugangstext.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>

// A text box read as Qt reads one, but with its text in one run of
// attributes, for Qt before 6.8 alone (qt_versionen.cpp): Qt's own line edit
// reports an empty run at every character, and a screen reader of Qt 6.4's
// time that joins the runs loses the last one ("31" is read as "3"). Qt's
// class is not public, so its reading is written out here.
class TextfeldZugang : public QAccessibleWidget,
                       public Zugangstext,
                       public QAccessibleEditableTextInterface {
public:
    explicit TextfeldZugang(QLineEdit* feld) : QAccessibleWidget(feld, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType art) override
    {
        if (art == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (art == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(art);
    }

    QString text(QAccessible::Text art) const override
    {
        if (art == QAccessible::Value)
            return feld()->text();
        return QAccessibleWidget::text(art);
    }

    QAccessible::State state() const override
    {
        QAccessible::State zustand = QAccessibleWidget::state();
        zustand.editable = !feld()->isReadOnly();
        zustand.readOnly = feld()->isReadOnly();
        zustand.selectableText = true;
        return zustand;
    }

    void selection(int index, int* anfang, int* ende) const override
    {
        *anfang = *ende = 0;
        if (index == 0 && feld()->hasSelectedText()) {
            *anfang = feld()->selectionStart();
            *ende = feld()->selectionEnd();
        }
    }
    int selectionCount() const override { return feld()->hasSelectedText() ? 1 : 0; }
    void addSelection(int anfang, int ende) override { setSelection(0, anfang, ende); }
    void removeSelection(int index) override
    {
        if (index == 0)
            feld()->deselect();
    }
    // The cursor goes to `ende`: a reversed range selects backwards.
    void setSelection(int index, int anfang, int ende) override
    {
        if (index != 0)
            return;
        anfang = textstelle::im_text(anfang, characterCount());
        ende = textstelle::im_text(ende, characterCount());
        feld()->setSelection(anfang, ende - anfang);
    }
    int cursorPosition() const override { return feld()->cursorPosition(); }
    void setCursorPosition(int stelle) override
    {
        feld()->setCursorPosition(textstelle::im_text(stelle, characterCount()));
    }
    QString lesetext() const override { return feld()->text(); }
    // Qt's bridge asks for a range's extents one offset after the other: an
    // offset beyond what the box can hold is answered without reading it.
    QRect characterRect(int stelle) const override
    {
        if (!textstelle::gibt_es(stelle, feld()->maxLength()))
            return {};
        const QString text = feld()->text();
        if (!textstelle::gibt_es(stelle, static_cast<int>(text.size())))
            return {};
        const QFontMetrics masse = feld()->fontMetrics();
        const int x = feld()->contentsRect().left() + masse.horizontalAdvance(text.left(stelle));
        const int breite = stelle < text.size() ? masse.horizontalAdvance(text.at(stelle)) : 0;
        const QRect ort(x, feld()->contentsRect().top(), breite, feld()->contentsRect().height());
        return QRect(feld()->mapToGlobal(ort.topLeft()), ort.size());
    }
    // A point outside the box is at no character; one far away would not
    // even map into the box's coordinates.
    int offsetAtPoint(const QPoint& punkt) const override
    {
        if (!QRect(feld()->mapToGlobal(QPoint(0, 0)), feld()->size()).contains(punkt))
            return -1;
        return feld()->cursorPositionAt(feld()->mapFromGlobal(punkt));
    }

    void deleteText(int anfang, int ende) override { replaceText(anfang, ende, {}); }
    void insertText(int stelle, const QString& text) override { replaceText(stelle, stelle, text); }
    // An edit from assistive technology is made as a person makes it: the
    // range selected and the text typed over it, so the box's limit holds
    // and a range outside the text changes nothing of it; a box that takes
    // no typing takes no edit.
    void replaceText(int anfang, int ende, const QString& text) override
    {
        if (feld()->isReadOnly() || !feld()->isEnabled())
            return;
        const auto [von, bis] = textstelle::im_text(anfang, ende, characterCount());
        feld()->setSelection(von, bis - von);
        feld()->insert(text);
    }

private:
    QLineEdit* feld() const { return static_cast<QLineEdit*>(widget()); }
};
