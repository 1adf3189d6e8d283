// Direct entry of a date and the way back to today.
#include "haupt_form/zeitfuchs_haupt_form.h"

#include "datum/heute.h"
#include "datum/kalender.h"
#include "datum/teiltext.h"
#include "datum/zahltext.h"
#include "oberflaeche/steuerelemente/bildlaufleiste.h"
#include "oberflaeche/steuerelemente/textfeld.h"

void Zeitfuchs_Haupt_Form::k_t_tag_Change()
{
    eingabe_normalisieren(k_t_tag, [](double v) { return v > 31; }, tag_von);
}

void Zeitfuchs_Haupt_Form::k_t_monat_Change()
{
    eingabe_normalisieren(k_t_monat, [](double v) { return v > 12; }, monat_von);
}

void Zeitfuchs_Haupt_Form::k_t_jahr_Change()
{
    eingabe_normalisieren(k_t_jahr, [](double v) { return v == 0; }, jahr_von);
}

// Keeps a box at the plain text of a number. Each set that changes the text
// runs this handler again, nested; the run that finds the text clean sets the
// same text, which raises nothing, and so ends the nesting. A number past the
// box's limit gives way to the current date's day, month or year, which a
// screen reader hears.
template <class Grenze>
void Zeitfuchs_Haupt_Form::eingabe_normalisieren(Textfeld* feld, Grenze ueberschritten,
                                                 int (*ersatz)(DatumsAngabe))
{
    feld->setze_text(zahl_text(zahl_wert(feld->text_wert())));
    if (ueberschritten(zahl_aus_text(feld->text_wert()))) {
        feld->setze_text(zahl_text(ersatz(z.aktuelles_datum)));
        berichtigt_ansagen(feld);
    }
}

void Zeitfuchs_Haupt_Form::k_c_zeigen1_Click()
{
    fehler_melden_bewacht([this] {
        markierung_aufheben();
        z.eingabe_datum = rechts("0" + k_t_tag->text_wert(), 2) + "." + rechts("0" + k_t_monat->text_wert(), 2) +
                          "." + k_t_jahr->text_wert();
        // An entry that is no date shows today without a message; a screen
        // reader hears that today stands in for the entry.
        const bool gueltig = ist_datum(z.eingabe_datum);
        if (gueltig) {
            z.aktuelles_datum = datum_format(datum_aus_text(z.eingabe_datum), "dd.mm.yyyy");
            z.datum_text = z.eingabe_datum;
        } else {
            z.aktuelles_datum = datum_format(heute(), "dd.mm.yyyy");
        }
        datum_anzeigen();
        z.markiert = raster::zelle_von_tag(z.tag, z.versatz);
        monat_aufbauen();
        if (gueltig)
            datum_ansagen();
        else
            ungueltig_ansagen();
    });
}

void Zeitfuchs_Haupt_Form::k_c_heute_Click()
{
    fehler_melden_bewacht([this] {
        markierung_aufheben();
        z.aktuelles_datum = datum_format(heute(), "dd.mm.yyyy");
        k_sh_jahr->setze_wert(jahr_von(z.aktuelles_datum));
        datum_anzeigen();
        monat_aufbauen();
        datum_ansagen();
    });
}
