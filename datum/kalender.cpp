#include "datum/kalender.h"

#include "datum/fehler.h"
#include "datum/tagesrechnung.h"

#include <array>
#include <cmath>

using namespace datum_intern;

int wochentag(DatumsAngabe datum) { return wochentag_aus_tageszahl(datum.datum().tageszahl()); }
// The weekday search asks for a part at every step: computed here, one call
// nearer than through Datum.
int tag_von(DatumsAngabe datum) { return static_cast<int>(teile_aus_tageszahl(datum.datum().tageszahl()).tag); }
int monat_von(DatumsAngabe datum) { return static_cast<int>(teile_aus_tageszahl(datum.datum().tageszahl()).monat); }
int jahr_von(DatumsAngabe datum) { return teile_aus_tageszahl(datum.datum().tageszahl()).jahr; }

Datum tage_addieren(DatumsAngabe datum, double tage) {
    // Only whole days move a date, so the fraction is cut before the range
    // test: 3615899.5 days from the first day reach the last one. Any whole
    // count larger than the whole range fails anyway; testing the double first
    // keeps the conversion below defined (NaN and the infinities fail it too).
    constexpr double spanne = letzte_tageszahl - erste_tageszahl;
    const double ganze_tage = std::trunc(tage);
    if (std::fabs(ganze_tage) <= spanne) {
        // Both terms lie within the span, so the sum stays far from the int32 limits.
        const std::int32_t ziel = datum.datum().tageszahl() + static_cast<std::int32_t>(ganze_tage);
        if (ziel >= erste_tageszahl && ziel <= letzte_tageszahl) {
            return Bauer::aus_gueltiger_tageszahl(ziel);
        }
    }
    wirf_ausserhalb_des_bereichs();
}

std::int32_t tage_zwischen(DatumsAngabe erstes, DatumsAngabe zweites) {
    return zweites.datum().tageszahl() - erstes.datum().tageszahl();
}

int wochennummer(DatumsAngabe datum) {
    const Datum& d = datum.datum();
    const std::int32_t neujahr = tageszahl_aus_teilen(d.jahr(), 1, 1);
    const int tag_des_jahres = static_cast<int>(d.tageszahl() - neujahr) + 1;
    return (tag_des_jahres + wochentag_aus_tageszahl(neujahr) - 2) / 7 + 1;
}

std::string_view monatsnamen(int monat) {
    static constexpr std::array<std::string_view, 12> namen = {
        "Januar", "Februar", "März",     "April",   "Mai",      "Juni",
        "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
    return (monat >= 1 && monat <= 12) ? namen[static_cast<std::size_t>(monat - 1)] : std::string_view{};
}

std::string_view wochentagsnamen(int wochentag) {
    static constexpr std::array<std::string_view, 7> namen = {
        "Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Sonnabend"};
    return (wochentag >= 1 && wochentag <= 7) ? namen[static_cast<std::size_t>(wochentag - 1)]
                                              : std::string_view{};
}
