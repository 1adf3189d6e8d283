#pragma once

#include <QAccessibleWidget>
#include <QList>

class QAbstractItemView;
class QComboBox;

// The open list of a drop-down list, a list of its items. Qt's own object
// for it reads the item view alone: its current item reports focused and its
// items showing while the list is closed and another control has the focus,
// which sends a screen reader that looks for the focus by these states into
// a list nobody sees. Here an item is focused only while the open list has
// the focus, and shows only while the list is open.
class OffeneListeZugang : public QAccessibleWidget {
public:
    OffeneListeZugang(QAbstractItemView* ansicht, QComboBox* liste);
    ~OffeneListeZugang() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* kind) const override;
    QAccessibleInterface* focusChild() const override;

private:
    QAbstractItemView* ansicht() const;

    QComboBox* liste_;
    // The items by their row, made when first asked for.
    mutable QList<QAccessible::Id> eintraege_;
};

// The object of `objekt` if it is the open list of one of the program's
// drop-down lists, else nullptr.
QAccessibleInterface* offene_liste_zugang(QObject* objekt);
