#include "oberflaeche/steuerelemente/auswahlliste.h"

#include "oberflaeche/grundlagen/farben.h"
#include "oberflaeche/grundlagen/text.h"

#include <QAbstractItemView>
#include <QChildEvent>
#include <QPalette>
#include <QStyleOptionComboBox>
#include <QStylePainter>

Auswahlliste::Auswahlliste(QWidget* eltern, const QString& name, const Ort& ort)
    : QComboBox(eltern)
{
    setObjectName(name);
    setEditable(false);
    setGeometry(px_rechteck(ort));

    // The field and the open list are white with black text under any
    // palette; only these roles are fixed, the rest follows the window's.
    QPalette feld;
    feld.setColor(QPalette::Base, qt_farbe(farbe::weiss));
    feld.setColor(QPalette::Text, qt_farbe(farbe::schwarz));
    setPalette(feld);
}

// Qt makes the open list on first use, so it is dressed when first asked
// for: the style opens it as a menu, on the window colour, and a screen
// reader calls it by the field's name.
QAbstractItemView* Auswahlliste::offene_liste() const
{
    QPalette farben = palette();
    farben.setColor(QPalette::Window, qt_farbe(farbe::weiss));
    farben.setColor(QPalette::WindowText, qt_farbe(farbe::schwarz));
    QAbstractItemView* liste = view();
    liste->setPalette(farben);
    if (liste->accessibleName() != accessibleName())
        liste->setAccessibleName(accessibleName());
    return liste;
}

void Auswahlliste::showPopup()
{
    offene_liste();
    QComboBox::showPopup();
}

// Qt makes the open list also when assistive technology asks for it; its
// frame is the list's one child widget, and the list is inside once the
// frame has been made.
void Auswahlliste::childEvent(QChildEvent* ereignis)
{
    if (ereignis->added() && ereignis->child()->isWidgetType())
        QMetaObject::invokeMethod(this, [this] { offene_liste(); }, Qt::QueuedConnection);
    QComboBox::childEvent(ereignis);
}

void Auswahlliste::hinzufuegen(std::string_view eintrag)
{
    addItem(qt_text(eintrag));
}

std::string Auswahlliste::gewaehlter_text() const
{
    return std_text(currentText());
}

void Auswahlliste::paintEvent(QPaintEvent*)
{
    // A list that cannot be typed into is drawn by the style as a grey
    // button; its design is the white field of a text box, so the frame is
    // drawn as for an editable list and the field filled with the base colour.
    QStylePainter maler(this);
    maler.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.editable = true;
    // Inside the frame's one-pixel outline; the arrow button is drawn over it.
    maler.fillRect(rect().adjusted(1, 1, -1, -1), palette().color(QPalette::Base));
    maler.drawComplexControl(QStyle::CC_ComboBox, option);
    // The label shows the chosen item only for a list that cannot be typed into.
    option.editable = false;
    maler.drawControl(QStyle::CE_ComboBoxLabel, option);
}
