// The month grid by keyboard and wheel: the arrow keys, Home, End, Page Up
// and Page Down and the wheel choose a day as a press on its cell would, also
// across the month's edges.
#include "haupt_form/zeitfuchs_haupt_form.h"

#include "datum/kalender.h"
#include "oberflaeche/steuerelemente/rasterzelle.h"

#include <optional>

namespace {

std::optional<Datum> ziel_von(const Datum& d, Rasterrahmen::Schritt schritt)
{
    using S = Rasterrahmen::Schritt;
    switch (schritt) {
    case S::zurueck:
        return Datum::aus_tageszahl(d.tageszahl() - 1);
    case S::vor:
        return Datum::aus_tageszahl(d.tageszahl() + 1);
    case S::zeile_hoch:
        return Datum::aus_tageszahl(d.tageszahl() - 7);
    case S::zeile_runter:
        return Datum::aus_tageszahl(d.tageszahl() + 7);
    case S::anfang:
        return Datum::aus_teilen(d.jahr(), d.monat(), 1);
    case S::ende:
        return Datum::aus_teilen(d.jahr(), d.monat(), monatslaenge(d.jahr(), d.monat()));
    case S::monat_zurueck:
        return monate_weiter(d, -1);
    case S::monat_vor:
        return monate_weiter(d, 1);
    case S::jahr_zurueck:
        return monate_weiter(d, -12);
    case S::jahr_vor:
        return monate_weiter(d, 12);
    }
    return std::nullopt;
}

}  // namespace

// A step that would leave 01.01.100 .. 31.12.9999 does nothing.
void Zeitfuchs_Haupt_Form::k_frame7_KeyDown(Rasterrahmen::Schritt schritt)
{
    if (const std::optional<Datum> ziel = ziel_von(datum_aus_text(z.aktuelles_datum), schritt))
        tag_ansteuern(*ziel);
}

// As "Zeigen" does with a date: in the shown month the highlight moves, in
// another the scroll bars lay that month out. The wheel steps also while
// another control has the focus, which then hears the new day said.
void Zeitfuchs_Haupt_Form::tag_ansteuern(const Datum& ziel)
{
    fehler_melden_bewacht([this, &ziel] {
        markierung_aufheben();
        z.aktuelles_datum = datum_format(ziel, "dd.mm.yyyy");
        datum_anzeigen();
        monat_aufbauen();
        datum_ansagen();
    });
}

// The grid's current cell, the one its frame stands around, becomes the
// current day's, and a screen reader hears of it if the grid has the focus.
// The focus itself stays where it is.
void Zeitfuchs_Haupt_Form::aktuelle_zelle_melden()
{
    const Datum d = datum_aus_text(z.aktuelles_datum);
    k_frame7->setze_aktuelles(k_l_tage.at(raster::zelle_von_tag(d.tag(), z.versatz)));
}
