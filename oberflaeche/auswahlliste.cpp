/*
 * A combo box restricted to its own entries, which takes and returns std strings and converts them
 * to Qt's at the boundary.
 */
#include "oberflaeche/auswahlliste.h"

#include "oberflaeche/text.h"

#include <QAbstractItemView>
#include <QLabel>

Auswahlliste::Auswahlliste(QWidget* eltern, const QString& name, const Ort& ort)
    : QComboBox(eltern)
{
    setObjectName(name);
    setEditable(false);
    setGeometry(px_rechteck(ort));
}

void Auswahlliste::hinzufuegen(std::string_view eintrag)
{
    addItem(qt_text(eintrag));
}

std::string Auswahlliste::gewaehlter_text() const
{
    return std_text(currentText());
}

void Auswahlliste::benennen(std::string_view name)
{
    setAccessibleName(qt_text(name));
    // The open list of items takes the focus, and is named the same.
    view()->setAccessibleName(qt_text(name));
    // The hidden label names the list through the buddy relation without taking up space; its own
    // name is derived from the list's objectName.
    auto* beschriftung = new QLabel(qt_text(name), parentWidget());
    beschriftung->setObjectName(objectName() + QStringLiteral("_name"));
    beschriftung->setBuddy(this);
    beschriftung->hide();
}
