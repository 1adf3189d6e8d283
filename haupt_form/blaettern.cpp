// Paging through years and months with the two scroll bars.
#include "haupt_form/zeitfuchs_haupt_form.h"

#include "datum/kalender.h"
#include "datum/teiltext.h"
#include "datum/zahltext.h"
#include "oberflaeche/steuerelemente/bildlaufleiste.h"
#include "oberflaeche/steuerelemente/rasterzelle.h"

void Zeitfuchs_Haupt_Form::k_sh_jahr_Change()
{
    blaettern([this] {
        const std::string jahr = ohne_randblanks(zahl_text_vorzeichen(k_sh_jahr->value()));
        return ausschnitt(z.aktuelles_datum, 1, 6) + rechts("00" + jahr, 4);
    });
}

void Zeitfuchs_Haupt_Form::k_sh_monat_Change()
{
    // Months below 10 come out with a blank instead of a leading zero ("15. 5.2001").
    blaettern([this] {
        return ausschnitt(z.aktuelles_datum, 1, 2) + "." + rechts("0" + zahl_text_vorzeichen(k_sh_monat->value()), 2) +
               "." + ausschnitt(z.aktuelles_datum, 7, 10);
    });
}

// Moves the current date into the bar's year or month, shortening the day
// where the target month is shorter, and lays out that month.
template <class Ziel>
void Zeitfuchs_Haupt_Form::blaettern(Ziel ziel_bauen)
{
    markierung_aufheben();
    for (z.zaehler = 0; z.zaehler < raster::zellen; ++z.zaehler)
        k_l_tage[z.zaehler]->setze_text("");

    for (z.datum_text = ziel_bauen(); !ist_datum(z.datum_text); z.datum_text = ziel_bauen())
        z.aktuelles_datum = datum_format(tage_addieren(z.aktuelles_datum, -1), "dd.mm.yyyy");

    z.tag = static_cast<std::int16_t>(tag_von(z.datum_text));
    z.monatserster = "01." + ausschnitt(z.datum_text, 4, 10);
    z.pruef_text = monat_auslegen(z.datum_text);
    z.aktuelles_datum = datum_format(datum_aus_text(z.datum_text), "dd.mm.yyyy");
    datum_anzeigen();
    // A step of the user's; the program's own sets of the bars say nothing.
    if (k_sh_jahr->hasFocus() || k_sh_monat->hasFocus())
        datum_ansagen();
}
