#pragma once

#include "aufzeichnende_dienste.h"
#include "tabelle.h"
#include "zugangsereignisse.h"
#include "datum/datumstext.h"
#include "datum/heute.h"
#include "datum/kalender.h"
#include "haupt_form/zeitfuchs_haupt_form.h"
#include "oberflaeche/steuerelemente/auswahlliste.h"
#include "oberflaeche/steuerelemente/bezeichnung.h"
#include "oberflaeche/steuerelemente/bildlaufleiste.h"
#include "oberflaeche/steuerelemente/rasterrahmen.h"
#include "oberflaeche/steuerelemente/rasterzelle.h"
#include "oberflaeche/steuerelemente/schaltflaeche.h"
#include "oberflaeche/steuerelemente/textfeld.h"

#include <QAccessible>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// The main window started on a fixed "today", its services recorded, and
// what assistive technology receives of it seen.
class HauptFormTest : public ::testing::Test {
protected:
    void TearDown() override { heute_festlegen(std::nullopt); }

    void starten(std::string_view heute_text)
    {
        heute_festlegen(datum_aus_text(heute_text));
        form = std::make_unique<Zeitfuchs_Haupt_Form>();
        form->zeigen();
    }

    template <class T>
    T* finde(const QString& name) const
    {
        T* gefunden = form->findChild<T*>(name);
        EXPECT_NE(gefunden, nullptr) << name.toStdString();
        return gefunden;
    }
    // What a screen reader hears as the name of a control.
    static std::string vorgelesen(QObject* objekt)
    {
        return QAccessible::queryAccessibleInterface(objekt)->text(QAccessible::Name).toStdString();
    }
    // What a screen reader hears of the grid's item in a cell: the grid is a
    // list of the month's days; a cell beside the month is no item.
    std::string tag_vorgelesen(const QWidget* zelle) const
    {
        auto* raster = finde<Rasterrahmen>(QStringLiteral("k_frame7"));
        const auto index = static_cast<int>(raster->tage().indexOf(zelle));
        if (index < 0)
            return {};
        return QAccessible::queryAccessibleInterface(raster)->child(index)->text(QAccessible::Name).toStdString();
    }
    Rasterzelle* zelle(int i) const { return finde<Rasterzelle>(QStringLiteral("k_l_tage_%1").arg(i)); }
    Rasterzelle* kw(int i) const { return finde<Rasterzelle>(QStringLiteral("k_l_kw_%1").arg(i)); }
    Bezeichnung* bezeichnung(const char* name) const { return finde<Bezeichnung>(QLatin1String(name)); }
    Textfeld* textfeld(const char* name) const { return finde<Textfeld>(QLatin1String(name)); }
    Bildlaufleiste* leiste(const char* name) const { return finde<Bildlaufleiste>(QLatin1String(name)); }
    Auswahlliste* liste(const char* name) const { return finde<Auswahlliste>(QLatin1String(name)); }
    QRadioButton* option(const char* name) const { return finde<QRadioButton>(QString::fromUtf8(name)); }
    void klicken(const char* knopf) const { QTest::mouseClick(finde<Schaltflaeche>(QLatin1String(knopf)), Qt::LeftButton); }

    std::string headline() const { return bezeichnung("k_l_datum_anzeige")->text_wert(); }
    std::vector<std::string> zellentexte() const
    {
        std::vector<std::string> texte;
        for (int i = 0; i < raster::zellen; ++i)
            texte.push_back(zelle(i)->text_wert());
        return texte;
    }
    std::vector<std::string> wochennummern() const
    {
        std::vector<std::string> texte;
        for (int i = 0; i < raster::wochenzeilen; ++i)
            texte.push_back(kw(i)->text_wert());
        return texte;
    }
    // The cells with the highlight's cyan background.
    std::vector<int> markierte_zellen() const
    {
        std::vector<int> markiert;
        for (int i = 0; i < raster::zellen; ++i)
            if (zelle(i)->palette().color(QPalette::Window) == QColor(0x00, 0xFF, 0xFF))
                markiert.push_back(i);
        return markiert;
    }
    // Replaces a box's whole text in one edit, as pasting does.
    static void einfuegen(Textfeld* feld, const char* text)
    {
        feld->selectAll();
        feld->insert(QString::fromUtf8(text));
    }
    // As a drag from another program arrives: a text, and no source in this one.
    static void text_ziehen(QWidget* ziel, const char* text)
    {
        QMimeData daten;
        daten.setText(QString::fromUtf8(text));
        const QPoint mitte = ziel->rect().center();
        QDragEnterEvent betreten(mitte, Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(ziel, &betreten);
        ASSERT_TRUE(betreten.isAccepted()) << "the field takes a text drag";
        QDropEvent ablegen(mitte, Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(ziel, &ablegen);
    }

    // Makes a date current through the direct entry.
    void gehe_zu(const char* tag, const char* monat, const char* jahr) const
    {
        for (const auto& [feld, text] : {std::pair{"k_t_tag", tag}, {"k_t_monat", monat}, {"k_t_jahr", jahr}})
            einfuegen(textfeld(feld), text);
        klicken("k_c_zeigen1");
    }

    AufzeichnendeDienste aufzeichnung;
    // Declared before the window, so that it outlives the window's last events.
    Zugangsereignisse gesendet;
    std::unique_ptr<Zeitfuchs_Haupt_Form> form;
    // The announcements, in order.
    std::vector<std::string>& angesagt = gesendet.ansagen;
};
