#pragma once

// What reaches assistive technology differently through Qt 6.4 and Qt 6.8:
// the program's one place that asks Qt's version about it. The palette's
// accent role, new in Qt 6.6, is asked for in fenster/aussehen.cpp.
#include <QAccessibleInterface>
#include <QHash>
#include <QString>

class Auswahlliste;
class QLineEdit;
class QWidget;

void ansage_senden(QWidget* fenster, const QString& text);

// Installs what announcements need; once.
void ansagen_einrichten();

// A drop-down list's accessible object; nullptr leaves the list to Qt's own.
// Qt 6.4's own gives the chosen item as the list's name alone and tells a
// new choice only as a new name, which a screen reader of its time takes
// for the caption and drops; there the list gets one that gives the item
// as its text and announces a new choice. Qt 6.8 readers read Qt's own.
QAccessibleInterface* auswahlliste_zugang(Auswahlliste* liste);

// A text box's accessible object; nullptr leaves the box to Qt's own. Qt
// 6.4's own gives the attributes of its text as an empty run at every
// character, and a screen reader of its time that joins the runs reads one
// character short ("3" for "31"); there the box gets one whose text is one
// run. Qt 6.8 readers read Qt's own whole.
QAccessibleInterface* textfeld_zugang(QLineEdit* feld);

// Attributes of a whole accessible object, as "valuetext": Qt 6.8 carries
// them to assistive technology; before, Qt has no way to.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
class Objektattribute : public QAccessibleAttributesInterface {
public:
    virtual QHash<QString, QString> objektattribute() const = 0;

    QList<QAccessible::Attribute> attributeKeys() const override { return {QAccessible::Attribute::Custom}; }
    QVariant attributeValue(QAccessible::Attribute schluessel) const override
    {
        return schluessel == QAccessible::Attribute::Custom ? QVariant::fromValue(objektattribute()) : QVariant();
    }

protected:
    void* attribute_cast(QAccessible::InterfaceType art)
    {
        return art == QAccessible::AttributesInterface ? static_cast<QAccessibleAttributesInterface*>(this) : nullptr;
    }
};
#else
class Objektattribute {
public:
    virtual ~Objektattribute() = default;
    virtual QHash<QString, QString> objektattribute() const = 0;

protected:
    void* attribute_cast(QAccessible::InterfaceType) { return nullptr; }
};
#endif

// The chosen items of a list, as assistive technology reads them: Qt 6.5
// and later carry them; before, Qt has no way to. Read only: items are
// chosen with the keys or with an item's action.
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
class Auswahlzugang : public QAccessibleSelectionInterface {
public:
    virtual QList<QAccessibleInterface*> gewaehlte() const = 0;

    int selectedItemCount() const override { return static_cast<int>(gewaehlte().size()); }
    QList<QAccessibleInterface*> selectedItems() const override { return gewaehlte(); }
    bool isSelected(QAccessibleInterface* eintrag) const override { return gewaehlte().contains(eintrag); }
    bool select(QAccessibleInterface*) override { return false; }
    bool unselect(QAccessibleInterface*) override { return false; }
    bool selectAll() override { return false; }
    bool clear() override { return false; }

protected:
    void* auswahl_cast(QAccessible::InterfaceType art)
    {
        return art == QAccessible::SelectionInterface ? static_cast<QAccessibleSelectionInterface*>(this) : nullptr;
    }
};
#else
class Auswahlzugang {
public:
    virtual ~Auswahlzugang() = default;
    virtual QList<QAccessibleInterface*> gewaehlte() const = 0;

protected:
    void* auswahl_cast(QAccessible::InterfaceType) { return nullptr; }
};
#endif
