#include "oberflaeche/vorlesen.h"

#include "oberflaeche/rasterrahmen.h"
#include "oberflaeche/text.h"
#include "oberflaeche/vorlesen_zugaenge.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <string>
#include <utility>
#include <vector>

namespace {

// Names and descriptions wait on the control as properties: QWidget's own
// setters send an accessibility event, and every event builds the control's
// accessible object, listened to or not.
constexpr const char* name_eigenschaft = "vorlesen_name";
constexpr const char* beschreibung_eigenschaft = "vorlesen_beschreibung";
constexpr const char* wert_still_eigenschaft = "vorlesen_wert_still";

// Over AT-SPI a list's name is its value, and what it chooses comes from a
// label it is the buddy of; the layout shows no such caption, so the label
// stays hidden. The open list of items takes the focus and is named the same.
void liste_benennen(QComboBox* liste, const QString& name)
{
    const QString beschriftung_name = liste->objectName() + QStringLiteral("_name");
    auto* beschriftung = liste->parentWidget()->findChild<QLabel*>(beschriftung_name);
    if (beschriftung == nullptr) {
        beschriftung = new QLabel(liste->parentWidget());
        beschriftung->setObjectName(beschriftung_name);
        beschriftung->setBuddy(liste);
        beschriftung->hide();
    }
    beschriftung->setText(name);
    liste->view()->setAccessibleName(name);
}

void uebertragen(QWidget* steuerelement)
{
    const QVariant name = steuerelement->property(name_eigenschaft);
    if (name.isValid())
        steuerelement->setAccessibleName(name.toString());
    if (auto* liste = qobject_cast<QComboBox*>(steuerelement); liste && name.isValid())
        liste_benennen(liste, name.toString());
    const QVariant beschreibung = steuerelement->property(beschreibung_eigenschaft);
    if (beschreibung.isValid())
        steuerelement->setAccessibleDescription(beschreibung.toString());
}

class Beobachter : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool aktiv) override
    {
        if (!aktiv)
            return;
        for (QWidget* steuerelement : QApplication::allWidgets())
            uebertragen(steuerelement);
    }
};

vorlesen::Hoerer hoerer;
int stille_tiefe = 0;
void filtern(QAccessibleEvent* ereignis);
QAccessible::UpdateHandler plattform = nullptr;

void weiterreichen(QAccessibleEvent* ereignis)
{
    QAccessible::installUpdateHandler(plattform);
    QAccessible::updateAccessibility(ereignis);
    QAccessible::installUpdateHandler(filtern);
}

void senden(QWidget* steuerelement, QAccessible::Event art)
{
    if (!vorlesen::aktiv())
        return;
    QAccessibleEvent ereignis(steuerelement, art);
    QAccessible::updateAccessibility(&ereignis);
}

// What the running event has to say: texts in the order of their first
// mention, and a control whose focused part changed.
struct Ansagen {
    QPointer<QWidget> fenster;
    std::vector<std::pair<std::string, std::string>> texte;
    QPointer<Rasterrahmen> fokus;
    // What the last report of a focused part said, against repeating it.
    QString fokus_gesagt;
};

Ansagen& ansagen_des_ereignisses()
{
    static Ansagen ansagen;
    return ansagen;
}

void fokus_melden()
{
    Ansagen& ansagen = ansagen_des_ereignisses();
    Rasterrahmen* raster = ansagen.fokus;
    ansagen.fokus = nullptr;
    if (raster == nullptr || !raster->hasFocus() || raster->aktuelles() == nullptr)
        return;
    const QString text = raster->vorlesetext(raster->aktuelles());
    if (text == ansagen.fokus_gesagt)
        return;
    ansagen.fokus_gesagt = text;
    senden(raster->aktuelles(), QAccessible::Focus);
}

// Every accessibility event passes here while an assistive technology listens.
void filtern(QAccessibleEvent* ereignis)
{
    switch (ereignis->type()) {
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
        // Qt 6.8's QLabel reports a new text as a text change also where its
        // interface has no text to read; the bridge would only warn of it.
        // The label's name carries its text.
        if (ereignis->accessibleInterface() == nullptr || ereignis->accessibleInterface()->textInterface() == nullptr)
            return;
        break;
    case QAccessible::TextSelectionChanged:
    case QAccessible::TextCaretMoved:
        if (stille_tiefe > 0)
            return;
        break;
    case QAccessible::ValueChanged:
        if (ereignis->object() != nullptr && ereignis->object()->property(wert_still_eigenschaft).toBool())
            return;
        break;
    case QAccessible::Focus:
        // The grid takes the focus for its days: a screen reader hears the
        // current day, as it hears the current item of a list. A click on a
        // day gives the grid the focus before the day is chosen, so the day
        // is told once the input has been handled.
        if (auto* raster = qobject_cast<Rasterrahmen*>(ereignis->object())) {
            Ansagen& ansagen = ansagen_des_ereignisses();
            ansagen.fokus_gesagt.clear();
            ansagen.fokus = raster;
            QMetaObject::invokeMethod(raster, fokus_melden, Qt::QueuedConnection);
            return;
        }
        break;
    default:
        break;
    }
    weiterreichen(ereignis);
}

void sagen(QWidget* fenster, const QString& text)
{
    if (hoerer)
        hoerer(text);
    else
        ansage_zeigen(fenster, text);
}

void merken(Ansagen& ansagen, std::string_view worum, std::string_view text)
{
    for (auto& [bisher_worum, bisher_text] : ansagen.texte)
        if (bisher_worum == worum) {
            bisher_text = text;
            return;
        }
    ansagen.texte.emplace_back(worum, text);
}

}  // namespace

namespace vorlesen {

void einrichten()
{
    static bool eingerichtet = false;
    if (eingerichtet)
        return;
    eingerichtet = true;
    QAccessible::installFactory(zugang_bauen);
    plattform = QAccessible::installUpdateHandler(filtern);
    static Beobachter beobachter;
    QAccessible::installActivationObserver(&beobachter);
}

bool aktiv()
{
    return hoerer || QAccessible::isActive();
}

void hoerer_setzen(Hoerer neuer)
{
    hoerer = std::move(neuer);
}

void benennen(QWidget* steuerelement, const QString& name)
{
    steuerelement->setProperty(name_eigenschaft, name);
    if (aktiv())
        uebertragen(steuerelement);
}

void beschreiben(QWidget* steuerelement, const QString& beschreibung)
{
    steuerelement->setProperty(beschreibung_eigenschaft, beschreibung);
    if (aktiv())
        steuerelement->setAccessibleDescription(beschreibung);
}

void wert_verschweigen(QWidget* steuerelement)
{
    steuerelement->setProperty(wert_still_eigenschaft, true);
}

void wert_geaendert(QWidget* steuerelement, const QString& wert)
{
    if (aktiv() && steuerelement->hasFocus())
        sagen(steuerelement->window(), wert);
}

void zustand_geaendert(QWidget* steuerelement)
{
    // Over AT-SPI this arrives as the change of the selected state.
    senden(steuerelement, QAccessible::Selection);
}

void name_geaendert(QWidget* steuerelement)
{
    senden(steuerelement, QAccessible::NameChanged);
}

void fokus_geaendert(Rasterrahmen* raster)
{
    if (aktiv())
        ansagen_des_ereignisses().fokus = raster;
}

void ansagen(QWidget* fenster, std::string_view worum, std::string_view text)
{
    if (!aktiv())
        return;
    Ansagen& ansagen = ansagen_des_ereignisses();
    ansagen.fenster = fenster;
    merken(ansagen, worum, text);
}

void ereignis_beendet()
{
    fokus_melden();
    Ansagen& ansagen = ansagen_des_ereignisses();
    if (ansagen.texte.empty())
        return;
    std::string gesamt;
    for (const auto& [worum, text] : ansagen.texte)
        gesamt += (gesamt.empty() ? "" : ". ") + text;
    ansagen.texte.clear();
    if (ansagen.fenster != nullptr && aktiv())
        sagen(ansagen.fenster, qt_text(gesamt));
}

Stille::Stille()
{
    ++stille_tiefe;
}

Stille::~Stille()
{
    --stille_tiefe;
}

}  // namespace vorlesen
