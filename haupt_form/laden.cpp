// Start-up of the main window.
#include "haupt_form/zeitfuchs_haupt_form.h"

#include "datum/heute.h"
#include "datum/kalender.h"
#include "datum/zahltext.h"
#include "oberflaeche/steuerelemente/auswahlliste.h"
#include "oberflaeche/steuerelemente/bildlaufleiste.h"
#include "oberflaeche/steuerelemente/rasterzelle.h"
#include "oberflaeche/steuerelemente/schaltflaeche.h"
#include "oberflaeche/steuerelemente/textfeld.h"

Zeitfuchs_Haupt_Form::Zeitfuchs_Haupt_Form()
    : Fenster(nullptr, QStringLiteral("Zeitfuchs_Haupt_Form"), "Quellwerk ---> Zeitfuchs")
{
    steuerelemente_anlegen();
    ereignisse_verbinden();
    Form_Load();
}

void Zeitfuchs_Haupt_Form::Form_Load()
{
    fehler_melden_bewacht([this] {
        z.aktuelles_datum = datum_format(heute(), "dd.mm.yyyy");
        // Differs from the bar's 100, so the year handler lays out today's month
        // now. Only a clock before the year 101 leaves the bar unchanged; the
        // handler then runs all the same, or the headline would stay empty.
        if (k_sh_jahr->value() == jahr_von(z.aktuelles_datum))
            k_sh_jahr_Change();
        else
            k_sh_jahr->setze_wert(jahr_von(z.aktuelles_datum));
        k_t_tag->setze_text(zahl_text(tag_von(z.aktuelles_datum)));
        k_t_monat->setze_text(zahl_text(monat_von(z.aktuelles_datum)));
        k_t_jahr->setze_text(zahl_text(jahr_von(z.aktuelles_datum)));
        suchlisten_fuellen();
        z.zeilenumbruch = "\r\n";
    });

    // Also after a report, the window opens without cell borders and compact.
    for (z.zaehler = 0; z.zaehler < raster::zellen; ++z.zaehler)
        setze_rahmen(*k_l_tage[z.zaehler], false);
    for (z.zaehler = 0; z.zaehler < raster::wochenzeilen; ++z.zaehler)
        setze_rahmen(*k_l_kw[z.zaehler], false);
    k_c_mehr->setVisible(true);
    setze_aussengroesse(kompakt);
}

void Zeitfuchs_Haupt_Form::suchlisten_fuellen()
{
    for (z.zaehler = 1; z.zaehler <= 31; ++z.zaehler)
        k_k_ausw_tag->hinzufuegen(zahl_text_vorzeichen(z.zaehler));
    k_k_ausw_tag->setCurrentIndex(12);

    k_k_ausw_monat->hinzufuegen("egal");
    for (int monat = 1; monat <= 12; ++monat)
        k_k_ausw_monat->hinzufuegen(monatsnamen(monat));
    k_k_ausw_monat->setCurrentIndex(0);

    for (int wotag = 1; wotag <= 7; ++wotag)
        k_k_ausw_wotag->hinzufuegen(wochentagsnamen(wotag));
    k_k_ausw_wotag->setCurrentIndex(5);
}
