// Laying the month of the current date into the grid.
#include "haupt_form/zeitfuchs_haupt_form.h"

#include "datum/kalender.h"
#include "datum/teiltext.h"
#include "datum/zahltext.h"
#include "oberflaeche/steuerelemente/bildlaufleiste.h"
#include "oberflaeche/grundlagen/farben.h"
#include "oberflaeche/steuerelemente/rasterzelle.h"

void Zeitfuchs_Haupt_Form::monat_aufbauen()
{
    fehler_melden_bewacht([this] {
        z.monatserster = "01." + ausschnitt(z.aktuelles_datum, 4, 10);
        // A set that changes a bar runs its scroll handler here, which
        // empties the grid and lays out the new month first.
        k_sh_monat->setze_wert(monat_von(z.aktuelles_datum));
        k_sh_jahr->setze_wert(jahr_von(z.aktuelles_datum));
        z.tag = static_cast<std::int16_t>(tag_von(z.aktuelles_datum));
        z.datum_text = monat_auslegen(z.aktuelles_datum);
    });
}

// The steps shared by `monat_aufbauen` and the scroll handlers, once `tag` and
// `monatserster` are set. Each caller keeps the probe's last text in a state
// of its own: `monat_aufbauen` in `datum_text`, the scroll handlers in
// `pruef_text`.
std::string Zeitfuchs_Haupt_Form::monat_auslegen(const std::string& tag_im_monat)
{
    const std::string monat_und_jahr = ausschnitt(tag_im_monat, 4, 10);
    std::string probe;

    z.versatz = raster::versatz_von_wochentag(wochentag(z.monatserster));
    for (z.tag_zaehler = 28; z.tag_zaehler <= 31; ++z.tag_zaehler) {
        probe = zahl_text_vorzeichen(z.tag_zaehler) + "." + monat_und_jahr;
        if (!ist_datum(probe))
            break;
    }
    for (z.zaehler = static_cast<std::int16_t>(z.versatz - 2); z.zaehler <= z.tag_zaehler + z.versatz - 4;
         ++z.zaehler)
        k_l_tage.at(z.zaehler)->setze_text(zahl_text(raster::tag_von_zelle(z.zaehler, z.versatz)));
    markieren(raster::zelle_von_tag(z.tag, z.versatz));
    z.markiert = raster::zelle_von_tag(z.tag, z.versatz);
    return probe;
}

void Zeitfuchs_Haupt_Form::markieren(int zelle)
{
    setze_hintergrund(*k_l_tage.at(zelle), farbe::cyan);
    setze_rahmen(*k_l_tage.at(zelle), true);
    k_l_tage.at(zelle)->setze_ausgewaehlt(true);
}

void Zeitfuchs_Haupt_Form::markierung_aufheben()
{
    setze_hintergrund(*k_l_tage.at(z.markiert), farbe::hellgrau);
    setze_rahmen(*k_l_tage.at(z.markiert), false);
    k_l_tage.at(z.markiert)->setze_ausgewaehlt(false);
}
