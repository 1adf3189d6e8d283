/*
 * Presents the popup of a drop-down list to a screen reader as a list with an object for each row
 * asked about. offene_liste_zugang() picks out such a popup and builds the list object, whose
 * child() makes the row objects on request, registers them with QAccessible and keeps their ids by
 * row. List and row objects hold no copy of the state: they read view, combo box and model at each
 * question and share gewaehlt() as the test of what is chosen.
 */
#include "oberflaeche/vorlesen/offene_liste_zugang.h"

#include "oberflaeche/steuerelemente/auswahlliste.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QWindow>

namespace {

// While open, the list's choice is the item it highlights; closed, the item
// the drop-down list shows.
bool gewaehlt(const QAbstractItemView* ansicht, const QComboBox* liste, const QModelIndex& eintrag)
{
    // With currentIndex 2 and row 4 highlighted, row 4 counts as chosen while the view is visible,
    // row 2 once it is hidden.
    return ansicht->isVisible() ? ansicht->selectionModel()->isSelected(eintrag)
                                : eintrag.row() == liste->currentIndex();
}

// One item of the open list, read as its text.
class EintragZugang : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    EintragZugang(QAbstractItemView* ansicht, QComboBox* liste, const QModelIndex& index)
        : ansicht_(ansicht), liste_(liste), index_(index)
    {
    }

    bool isValid() const override { return ansicht_ != nullptr && liste_ != nullptr && index_.isValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return ansicht_ != nullptr ? ansicht_->window()->windowHandle() : nullptr; }
    void* interface_cast(QAccessible::InterfaceType art) override
    {
        return art == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(ansicht_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text art) const override
    {
        return art == QAccessible::Name && isValid() ? index_.data(Qt::DisplayRole).toString() : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!zeigt())
            return {};
        const QRect ort = ansicht_->visualRect(index_);
        return QRect(ansicht_->viewport()->mapToGlobal(ort.topLeft()), ort.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State zustand;
        // Once the view, the list or the item is gone, the state is invisible and nothing more;
        // the lines below dereference the view and need this early return.
        if (!isValid()) {
            zustand.invisible = true;
            return zustand;
        }
        zustand.selectable = true;
        zustand.focusable = true;
        zustand.invisible = !zeigt();
        zustand.selected = gewaehlt(ansicht_, liste_, index_);
        zustand.focused = ansicht_->hasFocus() && ansicht_->currentIndex() == index_;
        return zustand;
    }

    // Chooses the item, as a click on it does.
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        if (name != pressAction() || !isValid())
            return;
        // The choice is set before the popup closes: once the view is hidden, gewaehlt() goes by
        // currentIndex, which must already be the new row.
        liste_->setCurrentIndex(index_.row());
        liste_->hidePopup();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    int zeile() const { return isValid() ? index_.row() : -1; }

private:
    // Shown while the open list is, and inside it.
    bool zeigt() const
    {
        // An item cut by the edge still counts: in a viewport 100 pixels high, one at y 95 shows
        // and one at y 100 does not.
        return isValid() && ansicht_->isVisible() &&
               ansicht_->viewport()->rect().intersects(ansicht_->visualRect(index_));
    }

    QPointer<QAbstractItemView> ansicht_;
    QPointer<QComboBox> liste_;
    // Follows its item when rows are inserted or removed above it and turns invalid when the item
    // is removed, so zeile() gives the present row or -1.
    QPersistentModelIndex index_;
};

}  // namespace

OffeneListeZugang::OffeneListeZugang(QAbstractItemView* ansicht, QComboBox* liste)
    : QAccessibleWidget(ansicht, QAccessible::List), liste_(liste)
{
}

OffeneListeZugang::~OffeneListeZugang()
{
    // The items live in QAccessible's registry, not in this object, so they are deleted by id.
    // Rows nobody asked for hold id 0, which finds no interface.
    for (QAccessible::Id id : eintraege_)
        if (QAccessible::accessibleInterface(id) != nullptr)
            QAccessible::deleteAccessibleInterface(id);
}

void* OffeneListeZugang::interface_cast(QAccessible::InterfaceType art)
{
    if (art == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    if (void* auswahl = auswahl_cast(art))
        return auswahl;
    return QAccessibleWidget::interface_cast(art);
}

QAccessibleInterface* OffeneListeZugang::parent() const
{
    return QAccessible::queryAccessibleInterface(liste_);
}

int OffeneListeZugang::childCount() const
{
    const QAbstractItemModel* modell = ansicht()->model();
    // Zero without a model also keeps child() and selectedRows() from reaching eintrag(), which
    // dereferences the model.
    return modell != nullptr ? modell->rowCount(ansicht()->rootIndex()) : 0;
}

QAccessibleInterface* OffeneListeZugang::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    if (eintraege_.size() <= index)
        eintraege_.resize(index + 1);
    auto* bekannt = static_cast<EintragZugang*>(QAccessible::accessibleInterface(eintraege_[index]));
    // After an insertion at the top, the object kept for row 2 reports row 3, so it is deleted and
    // row 2 gets a new one. Pointers to the old object end with it.
    if (bekannt != nullptr && bekannt->zeile() == index)
        return bekannt;
    // The item of another row that stood here before, or none.
    if (bekannt != nullptr)
        QAccessible::deleteAccessibleInterface(eintraege_[index]);
    auto* neu = new EintragZugang(ansicht(), liste_, eintrag(index));
    eintraege_[index] = QAccessible::registerAccessibleInterface(neu);
    return neu;
}

int OffeneListeZugang::indexOfChild(const QAccessibleInterface* kind) const
{
    // The cast below holds only for items from child(), recognised by having no QObject and this
    // list as their parent.
    if (kind == nullptr || !kind->isValid() || kind->object() != nullptr || kind->parent() != this)
        return -1;
    return static_cast<const EintragZugang*>(kind)->zeile();
}

QAccessibleInterface* OffeneListeZugang::focusChild() const
{
    // Without a current item the row is -1, for which child() returns nullptr.
    return ansicht()->hasFocus() ? child(ansicht()->currentIndex().row()) : nullptr;
}

QList<QAccessibleInterface*> OffeneListeZugang::gewaehlte() const
{
    QList<QAccessibleInterface*> eintraege;
    for (int zeile : selectedRows())
        eintraege.append(child(zeile));
    return eintraege;
}

QList<int> OffeneListeZugang::selectedRows() const
{
    QList<int> zeilen;
    for (int zeile = 0; zeile < childCount(); ++zeile)
        if (gewaehlt(ansicht(), liste_, eintrag(zeile)))
            zeilen.append(zeile);
    return zeilen;
}

QAccessibleInterface* OffeneListeZugang::cellAt(int zeile, int spalte) const
{
    return spalte == 0 ? child(zeile) : nullptr;
}

QModelIndex OffeneListeZugang::eintrag(int zeile) const
{
    return ansicht()->model()->index(zeile, liste_->modelColumn(), ansicht()->rootIndex());
}

QAbstractItemView* OffeneListeZugang::ansicht() const
{
    return static_cast<QAbstractItemView*>(widget());
}

QAccessibleInterface* offene_liste_zugang(QObject* objekt)
{
    auto* ansicht = qobject_cast<QAbstractItemView*>(objekt);
    if (ansicht == nullptr)
        return nullptr;
    // The view sits in the popup's container, so the drop-down list is found further up. The
    // nearest one decides: another item view inside it gets nullptr.
    for (QObject* eltern = ansicht->parent(); eltern != nullptr; eltern = eltern->parent())
        if (auto* liste = qobject_cast<Auswahlliste*>(eltern))
            return liste->view() == ansicht ? new OffeneListeZugang(ansicht, liste) : nullptr;
    return nullptr;
}
