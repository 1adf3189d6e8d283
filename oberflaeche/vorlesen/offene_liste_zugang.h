#pragma once

#include "oberflaeche/vorlesen/qt_versionen.h"

#include <QAccessibleWidget>
#include <QList>

class QAbstractItemView;
class QComboBox;

// The open list of a drop-down list, a list of its items. Qt's own object
// for it reads the item view alone: its current item reports focused and its
// items showing while the list is closed and another control has the focus,
// which sends a screen reader that looks for the focus by these states into
// a list nobody sees. Here an item is focused only while the open list has
// the focus, and shows only while the list is open. As with Qt's own, the
// open list is the drop-down list's child, not a window of its own, and a
// table of one column: its items are made as they are asked for, which
// tells a reader to keep none of them.
class OffeneListeZugang : public QAccessibleWidget, public QAccessibleTableInterface, public Auswahlzugang {
public:
    OffeneListeZugang(QAbstractItemView* ansicht, QComboBox* liste);
    ~OffeneListeZugang() override;

    void* interface_cast(QAccessible::InterfaceType art) override;
    QAccessibleInterface* parent() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* kind) const override;
    QAccessibleInterface* focusChild() const override;
    QList<QAccessibleInterface*> gewaehlte() const override;

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int zeile, int spalte) const override;
    int columnCount() const override { return 1; }
    int rowCount() const override { return childCount(); }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int selectedCellCount() const override { return static_cast<int>(gewaehlte().size()); }
    QList<QAccessibleInterface*> selectedCells() const override { return gewaehlte(); }
    int selectedColumnCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    int selectedRowCount() const override { return static_cast<int>(selectedRows().size()); }
    QList<int> selectedRows() const override;
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int zeile) const override { return selectedRows().contains(zeile); }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // An item stands for its row while that row holds it.
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    QAbstractItemView* ansicht() const;
    // The item of a row the model has.
    QModelIndex eintrag(int zeile) const;

    QComboBox* liste_;
    // The items by their row, made when first asked for.
    mutable QList<QAccessible::Id> eintraege_;
};

// The object of `objekt` if it is the open list of one of the program's
// drop-down lists, else nullptr.
QAccessibleInterface* offene_liste_zugang(QObject* objekt);
