#pragma once

#include "oberflaeche/steuerelemente/auswahlliste.h"
#include "oberflaeche/vorlesen/lesetext.h"
#include "oberflaeche/vorlesen/sprechen.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>

// A drop-down list that says its value, for Qt before 6.8 alone
// (qt_versionen.cpp): Qt 6.4 gives it as the name only, which a screen
// reader of its time takes for the list's caption, not its value, and reads
// nothing else. Its text is the chosen item. What it is called comes from
// the label whose buddy it is. A closed list's new choice, which Qt 6.4 tells
// only as a new name of the list, is announced.
class AuswahllisteZugang : public QAccessibleWidget, public Lesetext {
public:
    explicit AuswahllisteZugang(Auswahlliste* liste) : QAccessibleWidget(liste, QAccessible::ComboBox)
    {
        QObject::connect(liste, &QComboBox::currentTextChanged, liste, [liste](const QString& wahl) {
            if (liste->hasFocus() && !liste->offene_liste()->isVisible())
                sprechen(liste->window(), wahl);
        });
    }

    void* interface_cast(QAccessible::InterfaceType art) override
    {
        if (art == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(art);
    }

    // As Qt has it on Linux, the name is the value too.
    QString text(QAccessible::Text art) const override
    {
        if (art == QAccessible::Name || art == QAccessible::Value)
            return liste()->currentText();
        return QAccessibleWidget::text(art);
    }
    QString lesetext() const override { return liste()->currentText(); }

    // The open list of items is the list's one child.
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(liste()->offene_liste()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* kind) const override
    {
        return kind != nullptr && kind->object() == liste()->offene_liste() ? 0 : -1;
    }

private:
    Auswahlliste* liste() const { return static_cast<Auswahlliste*>(widget()); }
};
