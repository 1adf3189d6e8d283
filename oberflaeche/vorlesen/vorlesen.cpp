#include "oberflaeche/vorlesen/vorlesen.h"

#include "oberflaeche/grundlagen/ereignis.h"
#include "oberflaeche/grundlagen/text.h"
#include "oberflaeche/steuerelemente/auswahlliste.h"
#include "oberflaeche/steuerelemente/rasterrahmen.h"
#include "oberflaeche/vorlesen/qt_versionen.h"
#include "oberflaeche/vorlesen/sprechen.h"
#include "oberflaeche/vorlesen/zugaenge.h"

#include <QAbstractSlider>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <string>
#include <utility>
#include <vector>

namespace {

// A control whose text is its value (over AT-SPI a list's name is its
// value; a bar's text is its year or month) says what it is through a label
// it is the buddy of. The layout shows no such caption, so the label stays
// hidden. The open list of a drop-down list bears the list's name
// (Auswahlliste::offene_liste).
void beschriften(QWidget* steuerelement, const QString& name)
{
    const QString beschriftung_name = steuerelement->objectName() + QStringLiteral("_name");
    auto* beschriftung = steuerelement->parentWidget()->findChild<QLabel*>(beschriftung_name);
    if (beschriftung == nullptr) {
        beschriftung = new QLabel(steuerelement->parentWidget());
        beschriftung->setObjectName(beschriftung_name);
        beschriftung->setBuddy(steuerelement);
        beschriftung->hide();
    }
    beschriftung->setText(name);
}

// What the running event has to say: texts in the order of their first
// mention.
struct Ansagen {
    QPointer<QWidget> fenster;
    std::vector<std::pair<std::string, std::string>> texte;
};

Ansagen& ansagen_des_ereignisses()
{
    static Ansagen ansagen;
    return ansagen;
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

// At the end of each outermost event the screen reader hears what it
// changed, in one announcement.
void ereignis_beendet()
{
    Ansagen& ansagen = ansagen_des_ereignisses();
    if (ansagen.texte.empty())
        return;
    std::string gesamt;
    for (const auto& [worum, text] : ansagen.texte)
        gesamt += (gesamt.empty() ? "" : ". ") + text;
    ansagen.texte.clear();
    if (ansagen.fenster != nullptr && !gesamt.empty())
        sprechen(ansagen.fenster, qt_text(gesamt));
}

// Entering the grid from another control of its window, a screen reader
// hears its keys once, after the day: the description of the list is not
// read with the focused item. Coming back to the window, the reader
// presents the grid whole and hears no more.
void raster_erklaeren(QWidget* alt, QWidget* neu)
{
    auto* raster = qobject_cast<Rasterrahmen*>(neu);
    if (raster == nullptr || alt == nullptr || alt->window() != raster->window() || !QAccessible::isActive())
        return;
    // Posted behind the grid's report of its day.
    QTimer::singleShot(0, raster, [raster] {
        if (raster->hasFocus())
            sprechen(raster->window(), raster->accessibleDescription());
    });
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
    ansagen_einrichten();
    nach_jedem_ereignis(ereignis_beendet);
    QObject::connect(qApp, &QApplication::focusChanged, qApp, raster_erklaeren);
}

void benennen(QWidget* steuerelement, const QString& name)
{
    if (steuerelement->accessibleName() != name)
        steuerelement->setAccessibleName(name);
    if (qobject_cast<QComboBox*>(steuerelement) != nullptr || qobject_cast<QAbstractSlider*>(steuerelement) != nullptr)
        beschriften(steuerelement, name);
    // Its open list is the list's child for assistive technology: one that
    // listens already may read it before it first opens. Without one, the
    // list is made when first asked for.
    if (auto* liste = qobject_cast<Auswahlliste*>(steuerelement); liste != nullptr && QAccessible::isActive())
        liste->offene_liste();
}

void beschreiben(QWidget* steuerelement, const QString& beschreibung)
{
    if (steuerelement->accessibleDescription() != beschreibung)
        steuerelement->setAccessibleDescription(beschreibung);
}

void ansagen(QWidget* fenster, std::string_view worum, std::string_view text)
{
    if (!QAccessible::isActive())
        return;
    Ansagen& ansagen = ansagen_des_ereignisses();
    ansagen.fenster = fenster;
    merken(ansagen, worum, text);
}

}  // namespace vorlesen
