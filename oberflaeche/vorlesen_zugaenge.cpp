#include "oberflaeche/vorlesen_zugaenge.h"

#include "oberflaeche/ablagefeld.h"
#include "oberflaeche/auswahlliste.h"
#include "oberflaeche/bezeichnung.h"
#include "oberflaeche/fenster.h"
#include "oberflaeche/rasterrahmen.h"
#include "oberflaeche/textfeld.h"
#include "oberflaeche/verweis.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QWidget>
#include <algorithm>
#include <utility>

namespace {

const QString ansage_name = QStringLiteral("vorlesen_ansage");

// The grid whose cell the control is.
const Rasterrahmen* raster_der_zelle(const QWidget* steuerelement)
{
    const auto* raster = qobject_cast<const Rasterrahmen*>(steuerelement->parentWidget());
    return raster != nullptr && raster->ist_zelle(steuerelement) ? raster : nullptr;
}

// A window that answers the program, as the about window does.
bool ist_dialog(const QWidget* fenster)
{
    return qobject_cast<const Fenster*>(fenster) != nullptr && fenster->windowType() == Qt::Dialog;
}

// A label read as Qt reads one (its caption, read-only, the control it
// labels), with the roles the program gives some: a day of the grid is an
// item of the grid's list, a drop field says which it is and what it holds,
// a link is a link. A highlighted label is selected.
class BezeichnungZugang : public QAccessibleWidget {
public:
    explicit BezeichnungZugang(Bezeichnung* bezeichnung) : QAccessibleWidget(bezeichnung, rolle_von(bezeichnung)) {}

    // A cell stays an item of the grid's list whatever it shows: a screen
    // reader keeps the role it read. The window names its cells once it has
    // made them, which may come after their accessible objects.
    QAccessible::Role role() const override
    {
        return raster_der_zelle(widget()) != nullptr ? QAccessible::ListItem : QAccessibleWidget::role();
    }

    QString text(QAccessible::Text art) const override
    {
        if (art != QAccessible::Name)
            return QAccessibleWidget::text(art);
        if (const Rasterrahmen* raster = raster_der_zelle(widget()))
            return raster->vorlesetext(widget());
        const QString name = widget()->accessibleName();
        if (name.isEmpty())
            return bezeichnung()->text();
        if (qobject_cast<const Ablagefeld*>(widget()))
            return name + QLatin1Char(' ') + bezeichnung()->text();
        return name;
    }

    QAccessible::State state() const override
    {
        QAccessible::State zustand = QAccessibleWidget::state();
        zustand.readOnly = true;
        zustand.selected = bezeichnung()->ist_ausgewaehlt();
        if (const Rasterrahmen* raster = raster_der_zelle(widget())) {
            zustand.focusable = true;
            zustand.focused = raster->hasFocus() && raster->aktuelles() == widget();
        }
        return zustand;
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation welche) const override
    {
        auto beziehungen = QAccessibleWidget::relations(welche);
        if ((welche & QAccessible::Labelled) && bezeichnung()->buddy() != nullptr)
            beziehungen.append({QAccessible::queryAccessibleInterface(bezeichnung()->buddy()), QAccessible::Labelled});
        // A dialog's texts are its description, read whole as it opens; as
        // labels of their own a screen reader would pick the longer ones.
        else if ((welche & QAccessible::Labelled) && role() == QAccessible::StaticText && ist_dialog(widget()->window()))
            beziehungen.append({QAccessible::queryAccessibleInterface(widget()->window()), QAccessible::Labelled});
        return beziehungen;
    }

private:
    static QAccessible::Role rolle_von(const Bezeichnung* bezeichnung)
    {
        if (qobject_cast<const Ablagefeld*>(bezeichnung))
            return QAccessible::Section;
        if (qobject_cast<const Verweis*>(bezeichnung))
            return QAccessible::Link;
        return QAccessible::StaticText;
    }

    Bezeichnung* bezeichnung() const { return static_cast<Bezeichnung*>(widget()); }
};

// The grid is a list of its days; the cells before and after the month are
// left out, and the week numbers stand beside the days.
class RasterZugang : public QAccessibleWidget {
public:
    explicit RasterZugang(Rasterrahmen* raster) : QAccessibleWidget(raster, QAccessible::List) {}

    int childCount() const override { return static_cast<int>(kinder().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> liste = kinder();
        return index >= 0 && index < liste.size() ? QAccessible::queryAccessibleInterface(liste[index]) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* kind) const override
    {
        return static_cast<int>(kinder().indexOf(kind != nullptr ? kind->object() : nullptr));
    }

    QAccessibleInterface* focusChild() const override
    {
        QWidget* aktuelles = raster()->aktuelles();
        return raster()->hasFocus() && aktuelles != nullptr ? QAccessible::queryAccessibleInterface(aktuelles)
                                                            : nullptr;
    }

private:
    QList<QWidget*> kinder() const
    {
        QList<QWidget*> liste;
        for (QWidget* kind : raster()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!raster()->ist_zelle(kind) || !raster()->vorlesetext(kind).isEmpty())
                liste.append(kind);
        return liste;
    }

    Rasterrahmen* raster() const { return static_cast<Rasterrahmen*>(widget()); }
};

// A text box read as Qt reads one, but with its text in one run of
// attributes: Qt 6.4 reports an empty run at every character, and a screen
// reader that joins the runs loses the last character.
class TextfeldZugang : public QAccessibleWidget,
                       public QAccessibleTextInterface,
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
    void setSelection(int index, int anfang, int ende) override
    {
        if (index == 0)
            feld()->setSelection(anfang, ende - anfang);
    }
    int cursorPosition() const override { return feld()->cursorPosition(); }
    void setCursorPosition(int stelle) override { feld()->setCursorPosition(stelle); }
    QString text(int anfang, int ende) const override { return feld()->text().mid(anfang, ende - anfang); }
    int characterCount() const override { return static_cast<int>(feld()->text().size()); }
    QRect characterRect(int stelle) const override
    {
        const QFontMetrics masse = feld()->fontMetrics();
        const QString text = feld()->text();
        const int x = feld()->contentsRect().left() + masse.horizontalAdvance(text.left(stelle));
        const int breite = stelle < text.size() ? masse.horizontalAdvance(text.at(stelle)) : 0;
        const QRect ort(x, feld()->contentsRect().top(), breite, feld()->contentsRect().height());
        return QRect(feld()->mapToGlobal(ort.topLeft()), ort.size());
    }
    int offsetAtPoint(const QPoint& punkt) const override
    {
        return feld()->cursorPositionAt(feld()->mapFromGlobal(punkt));
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* anfang, int* ende) const override
    {
        *anfang = 0;
        *ende = characterCount();
        return {};
    }

    void deleteText(int anfang, int ende) override { replaceText(anfang, ende, {}); }
    void insertText(int stelle, const QString& text) override { replaceText(stelle, stelle, text); }
    void replaceText(int anfang, int ende, const QString& text) override
    {
        feld()->setText(feld()->text().replace(anfang, ende - anfang, text));
    }

private:
    QLineEdit* feld() const { return static_cast<QLineEdit*>(widget()); }
};

// A drop-down list that says its value: Qt 6.4 gives it as the name only,
// which a screen reader takes for the list's caption, not its value, and
// reads nothing else. Its text is the chosen item.
class AuswahllisteZugang : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AuswahllisteZugang(QComboBox* liste) : QAccessibleWidget(liste, QAccessible::ComboBox) {}

    void* interface_cast(QAccessible::InterfaceType art) override
    {
        if (art == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(art);
    }

    // As Qt has it on Linux, the name is the value too; what the list
    // chooses comes from the label whose buddy it is.
    QString text(QAccessible::Text art) const override
    {
        if (art == QAccessible::Name || art == QAccessible::Value)
            return liste()->currentText();
        return QAccessibleWidget::text(art);
    }

    // The open list of items is the list's one child.
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(liste()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* kind) const override
    {
        return kind != nullptr && kind->object() == liste()->view() ? 0 : -1;
    }

    void selection(int, int* anfang, int* ende) const override { *anfang = *ende = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int anfang, int ende) const override { return liste()->currentText().mid(anfang, ende - anfang); }
    int characterCount() const override { return static_cast<int>(liste()->currentText().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* anfang, int* ende) const override
    {
        *anfang = 0;
        *ende = characterCount();
        return {};
    }

private:
    QComboBox* liste() const { return static_cast<QComboBox*>(widget()); }
};

// A dialog's description is its texts, in reading order.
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
        QStringList teile;
        for (const Bezeichnung* bezeichnung : texte)
            teile.append(bezeichnung->text().simplified());
        return teile.join(QStringLiteral(", "));
    }
};

class AnsageZugang : public QAccessibleWidget {
public:
    explicit AnsageZugang(QWidget* ansage) : QAccessibleWidget(ansage, QAccessible::Notification) {}
};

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
        return new AuswahllisteZugang(static_cast<Auswahlliste*>(steuerelement));
    if (ist(klasse, Textfeld::staticMetaObject))
        return new TextfeldZugang(static_cast<Textfeld*>(steuerelement));
    if (ist(klasse, Rasterrahmen::staticMetaObject))
        return new RasterZugang(static_cast<Rasterrahmen*>(steuerelement));
    if (ist(klasse, QWidget::staticMetaObject) && objekt->objectName() == ansage_name)
        return new AnsageZugang(steuerelement);
    // A window that answers the program is read as a dialog: a screen reader
    // reads its texts as it opens.
    if (ist(klasse, Fenster::staticMetaObject) && ist_dialog(steuerelement))
        return new DialogZugang(steuerelement);
    return nullptr;
}

void ansage_zeigen(QWidget* fenster, const QString& text)
{
    auto* ansage = fenster->findChild<QWidget*>(ansage_name, Qt::FindDirectChildrenOnly);
    if (ansage == nullptr) {
        ansage = new QWidget(fenster);
        ansage->setObjectName(ansage_name);
        ansage->setAttribute(Qt::WA_TransparentForMouseEvents);
        ansage->setGeometry(0, 0, 1, 1);
    }
    ansage->hide();
    ansage->setAccessibleName(text);
    ansage->show();
}
