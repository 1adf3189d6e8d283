/*
 * Gives labels their own accessibility interface. The first label constructed installs the factory
 * zugang, which Qt then calls with a class name and an object; for a label it returns a
 * BezeichnungZugang, which reads caption, state and buddy from the live widget at each query.
 */
#include "oberflaeche/barrierefreiheit.h"

#include "oberflaeche/bezeichnung.h"

#include <QAccessibleWidget>

namespace {

// Reads a label as Qt's own interface does (its caption, read-only text, the
// control it labels) and adds the selected state.
class BezeichnungZugang : public QAccessibleWidget {
public:
    explicit BezeichnungZugang(Bezeichnung* bezeichnung) : QAccessibleWidget(bezeichnung, QAccessible::StaticText) {}

    QString text(QAccessible::Text art) const override
    {
        // An accessible name set on the label takes precedence over its caption.
        if (art == QAccessible::Name && widget()->accessibleName().isEmpty())
            return bezeichnung()->text();
        return QAccessibleWidget::text(art);
    }

    QAccessible::State state() const override
    {
        QAccessible::State zustand = QAccessibleWidget::state();
        zustand.readOnly = true;
        zustand.selected = bezeichnung()->ist_ausgewaehlt();
        return zustand;
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation welche) const override
    {
        auto beziehungen = QAccessibleWidget::relations(welche);
        // The argument is a bit mask of wanted relations, so the buddy is added only when this one
        // is asked for.
        if ((welche & QAccessible::Labelled) && bezeichnung()->buddy() != nullptr)
            beziehungen.append({QAccessible::queryAccessibleInterface(bezeichnung()->buddy()), QAccessible::Labelled});
        return beziehungen;
    }

private:
    Bezeichnung* bezeichnung() const { return static_cast<Bezeichnung*>(widget()); }
};

QAccessibleInterface* zugang(const QString& klasse, QObject* objekt)
{
    // Qt also asks with the names of base classes, so classes derived from Bezeichnung get here
    // too; nullptr leaves other objects to other factories.
    if (klasse == QLatin1String(Bezeichnung::staticMetaObject.className()))
        return new BezeichnungZugang(static_cast<Bezeichnung*>(objekt));
    return nullptr;
}

}  // namespace

void bezeichnungen_zugaenglich_machen()
{
    static bool eingerichtet = false;
    if (eingerichtet)
        return;
    eingerichtet = true;
    QAccessible::installFactory(zugang);
}
