#include "oberflaeche/vorlesen/zugaenge.h"

#include "oberflaeche/fenster/dialog.h"
#include "oberflaeche/steuerelemente/ablagefeld.h"
#include "oberflaeche/steuerelemente/auswahlliste.h"
#include "oberflaeche/steuerelemente/bezeichnung.h"
#include "oberflaeche/steuerelemente/bildlaufleiste.h"
#include "oberflaeche/steuerelemente/rasterrahmen.h"
#include "oberflaeche/steuerelemente/textfeld.h"
#include "oberflaeche/steuerelemente/verweis.h"
#include "oberflaeche/vorlesen/lesetext.h"
#include "oberflaeche/vorlesen/offene_liste_zugang.h"
#include "oberflaeche/vorlesen/raster_zugang.h"
#include "oberflaeche/vorlesen/qt_versionen.h"

#include <QAccessibleWidget>
#include <QFrame>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// A window that answers the program, as the about window does.
bool ist_dialog(const QWidget* fenster)
{
    return qobject_cast<const Dialog*>(fenster) != nullptr;
}

// A label read as Qt reads one (its caption, read-only, the control it
// labels), with the roles the program gives some: a link is a link, and a
// drop field is a field that shows a date and takes none typed, as a
// read-only line edit is. It keeps its name, and the date it holds is its
// text; a new one is told as a changed text, which Qt does not tell of a
// label with a name of its own.
class BezeichnungZugang : public QAccessibleWidget, public Lesetext {
public:
    explicit BezeichnungZugang(Bezeichnung* bezeichnung) : QAccessibleWidget(bezeichnung, QAccessible::StaticText)
    {
        if (qobject_cast<Ablagefeld*>(bezeichnung))
            QObject::connect(bezeichnung, &Bezeichnung::text_geaendert, bezeichnung,
                             [bezeichnung](const QString& vorher) {
                                 QAccessibleTextUpdateEvent ereignis(bezeichnung, 0, vorher, bezeichnung->text());
                                 QAccessible::updateAccessibility(&ereignis);
                             });
    }

    void* interface_cast(QAccessible::InterfaceType art) override
    {
        if (art == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(art);
    }

    // A dialog's texts are its description, read whole as it opens; as
    // labels a screen reader would read them once more, and only some.
    // The window names its labels after making them, so the role is
    // decided when asked.
    QAccessible::Role role() const override
    {
        if (qobject_cast<const Ablagefeld*>(widget()))
            return QAccessible::EditableText;
        if (qobject_cast<const Verweis*>(widget()))
            return QAccessible::Link;
        return ist_dialog(widget()->window()) ? QAccessible::Paragraph : QAccessible::StaticText;
    }

    QString text(QAccessible::Text art) const override
    {
        if (art != QAccessible::Name)
            return QAccessibleWidget::text(art);
        const QString name = widget()->accessibleName();
        return name.isEmpty() ? bezeichnung()->text() : name;
    }
    QString lesetext() const override { return bezeichnung()->text(); }

    QAccessible::State state() const override
    {
        QAccessible::State zustand = QAccessibleWidget::state();
        zustand.readOnly = true;
        return zustand;
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation welche) const override
    {
        auto beziehungen = QAccessibleWidget::relations(welche);
        if ((welche & QAccessible::Labelled) && bezeichnung()->buddy() != nullptr)
            beziehungen.append({QAccessible::queryAccessibleInterface(bezeichnung()->buddy()), QAccessible::Labelled});
        return beziehungen;
    }

private:
    Bezeichnung* bezeichnung() const { return static_cast<Bezeichnung*>(widget()); }
};

// A bar that steps through years or months holds a value that assistive
// technology reads and sets, and reads as the year or the month's name. To
// it the bar is a spin button, whose value has a text: a scroll bar or a
// slider is read as a share of its range, which says nothing of a date.
class BildlaufleisteZugang : public QAccessibleWidget,
                             public QAccessibleValueInterface,
                             public Lesetext,
                             public Objektattribute {
public:
    explicit BildlaufleisteZugang(Bildlaufleiste* leiste) : QAccessibleWidget(leiste, QAccessible::SpinBox) {}

    void* interface_cast(QAccessible::InterfaceType art) override
    {
        if (art == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        if (art == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (void* attribute = attribute_cast(art))
            return attribute;
        return QAccessibleWidget::interface_cast(art);
    }

    QString text(QAccessible::Text art) const override
    {
        return art == QAccessible::Value ? leiste()->werttext() : QAccessibleWidget::text(art);
    }
    QString lesetext() const override { return leiste()->werttext(); }
    QHash<QString, QString> objektattribute() const override
    {
        return {{QStringLiteral("valuetext"), leiste()->werttext()}};
    }

    // A value set from outside moves the calendar as the keys do, to the
    // bar's nearest value; what is no number changes nothing.
    QVariant currentValue() const override { return leiste()->value(); }
    void setCurrentValue(const QVariant& wert) override
    {
        bool ist_zahl = false;
        const double zahl = wert.toDouble(&ist_zahl);
        if (!ist_zahl || std::isnan(zahl))
            return;
        const double im_bereich =
            std::clamp(zahl, static_cast<double>(leiste()->minimum()), static_cast<double>(leiste()->maximum()));
        leiste()->setze_wert(static_cast<int>(std::lround(im_bereich)));
    }
    QVariant maximumValue() const override { return leiste()->maximum(); }
    QVariant minimumValue() const override { return leiste()->minimum(); }
    QVariant minimumStepSize() const override { return leiste()->singleStep(); }

private:
    Bildlaufleiste* leiste() const { return static_cast<Bildlaufleiste*>(widget()); }
};

// A frame groups the controls inside it: a screen reader that reads a
// window's contents one after the other reads them as one group, not as a
// window of their own.
class RahmenZugang : public QAccessibleWidget {
public:
    explicit RahmenZugang(QWidget* rahmen) : QAccessibleWidget(rahmen, QAccessible::Grouping) {}
};

// A dialog's description is its texts, in reading order: a screen reader
// reads it as the dialog opens.
class DialogZugang : public QAccessibleWidget {
public:
    explicit DialogZugang(QWidget* fenster) : QAccessibleWidget(fenster, QAccessible::Dialog) {}

    QString text(QAccessible::Text art) const override
    {
        if (art != QAccessible::Description)
            return QAccessibleWidget::text(art);
        QList<const Bezeichnung*> texte;
        for (const Bezeichnung* bezeichnung : widget()->findChildren<Bezeichnung*>())
            if (bezeichnung->isVisible() && !bezeichnung->text().isEmpty())
                texte.append(bezeichnung);
        std::sort(texte.begin(), texte.end(), [this](const Bezeichnung* a, const Bezeichnung* b) {
            const QPoint ort_a = a->mapTo(widget(), QPoint(0, 0));
            const QPoint ort_b = b->mapTo(widget(), QPoint(0, 0));
            return std::pair(ort_a.y(), ort_a.x()) < std::pair(ort_b.y(), ort_b.x());
        });
        QString beschreibung;
        for (const Bezeichnung* bezeichnung : texte)
            anfuegen(beschreibung, bezeichnung->text().simplified());
        return beschreibung;
    }

private:
    // Texts are read one after the other; a word that a text breaks with a
    // hyphen at its end and the next one continues is read whole.
    static void anfuegen(QString& beschreibung, const QString& text)
    {
        const bool getrennt = beschreibung.endsWith(QLatin1Char('-')) && !text.isEmpty() && text.front().isLower();
        if (getrennt)
            beschreibung.chop(1);
        else if (!beschreibung.isEmpty())
            beschreibung += QStringLiteral(", ");
        beschreibung += text;
    }
};

// A frame of the program's own, a plain QFrame with a box: Qt's own frames
// are of classes of their own.
bool ist_rahmen(const QWidget* steuerelement)
{
    const auto* rahmen = qobject_cast<const QFrame*>(steuerelement);
    return rahmen != nullptr && rahmen->metaObject() == &QFrame::staticMetaObject &&
           rahmen->frameShape() == QFrame::Box;
}

bool ist(const QString& klasse, const QMetaObject& art)
{
    return klasse == QLatin1String(art.className());
}

}  // namespace

QAccessibleInterface* zugang_bauen(const QString& klasse, QObject* objekt)
{
    if (!objekt->isWidgetType())
        return nullptr;
    auto* steuerelement = static_cast<QWidget*>(objekt);
    if (ist(klasse, Bezeichnung::staticMetaObject))
        return new BezeichnungZugang(static_cast<Bezeichnung*>(steuerelement));
    if (ist(klasse, Auswahlliste::staticMetaObject))
        return auswahlliste_zugang(static_cast<Auswahlliste*>(steuerelement));
    if (ist(klasse, Textfeld::staticMetaObject))
        return textfeld_zugang(static_cast<Textfeld*>(steuerelement));
    if (ist(klasse, Rasterrahmen::staticMetaObject))
        return new RasterZugang(static_cast<Rasterrahmen*>(steuerelement));
    if (ist(klasse, Bildlaufleiste::staticMetaObject))
        return new BildlaufleisteZugang(static_cast<Bildlaufleiste*>(steuerelement));
    if (ist_rahmen(steuerelement))
        return new RahmenZugang(steuerelement);
    // A window that answers the program is read as a dialog: a screen reader
    // reads its texts as it opens.
    if (ist(klasse, Dialog::staticMetaObject))
        return new DialogZugang(steuerelement);
    return offene_liste_zugang(steuerelement);
}
