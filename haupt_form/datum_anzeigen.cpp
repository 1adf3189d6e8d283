// The date headline and the week-number column.
#include "haupt_form/zeitfuchs_haupt_form.h"

#include "datum/kalender.h"
#include "datum/zahltext.h"
#include "oberflaeche/steuerelemente/bezeichnung.h"
#include "oberflaeche/steuerelemente/rasterzelle.h"

void Zeitfuchs_Haupt_Form::datum_anzeigen()
{
    const Datum d = datum_aus_text(z.aktuelles_datum);
    z.lang_datum = datum_format(d, "dd. mmmm yyyy");
    z.monat_name = monatsnamen(monat_von(z.lang_datum));
    k_l_datum_anzeige->setze_text(datum_format(d, "dd.") + " " + z.monat_name + datum_format(d, " yyyy"));

    // The program's own week rule: the second row carries the Sunday-based week
    // of the month's first day, plus one unless that day is a Sunday, and
    // without the addition in years that begin on a Friday or Saturday.
    const auto k = static_cast<int>(zahl_wert(datum_format(datum_aus_text(z.monatserster), " ww") + "."));
    int w = wochentag(z.monatserster) == 1 ? k : k + 1;
    if (wochentag("01.01." + datum_format(d, " yyyy")) >= 6)
        w = k;

    k_l_kw[0]->setze_text(w == 1 ? "" : zahl_text_vorzeichen(w - 1) + ".");
    for (int i = 1; i < raster::wochenzeilen; ++i)
        k_l_kw[i]->setze_text(zahl_text_vorzeichen(w + i - 1) + ".");
    aktuelle_zelle_melden();
}
