/*
 * Checks calendar parts and day counts before a date is built from them, and works the parts out
 * again from the stored count. Input outside the range gives an empty optional. Moving by months
 * goes through the parts, since months differ in length.
 */
#include "datum/datum.h"

#include "datum/tagesrechnung.h"

#include <algorithm>

using namespace datum_intern;

std::optional<Datum> Datum::aus_teilen(int jahr, int monat, int tag) {
    if (!gueltige_teile(jahr, monat, tag)) {
        return std::nullopt;
    }
    return Bauer::aus_gueltigen_teilen(jahr, monat, tag);
}

std::optional<Datum> Datum::aus_tageszahl(std::int64_t tageszahl) {
    // Compared in 64 bits before narrowing: 4294967296 would otherwise shrink to 0 and pass as
    // 01.01.1970.
    if (tageszahl < erste_tageszahl || tageszahl > letzte_tageszahl) {
        return std::nullopt;
    }
    return Bauer::aus_gueltiger_tageszahl(static_cast<std::int32_t>(tageszahl));
}

Datum Datum::erster() { return Datum(erste_tageszahl); }
Datum Datum::letzter() { return Datum(letzte_tageszahl); }

int Datum::jahr() const { return teile_aus_tageszahl(tageszahl_).jahr; }
int Datum::monat() const { return static_cast<int>(teile_aus_tageszahl(tageszahl_).monat); }
int Datum::tag() const { return static_cast<int>(teile_aus_tageszahl(tageszahl_).tag); }

bool ist_schaltjahr(int jahr) { return schaltjahr(jahr); }

int monatslaenge(int jahr, int monat) { return (monat >= 1 && monat <= 12) ? tage_im_monat(jahr, monat) : 0; }

std::optional<Datum> monate_weiter(const Datum& datum, int monate) {
    // Months counted from January of year 0: every target in the range has a
    // positive count, which plain division splits into year and month.
    const long long ziel = datum.jahr() * 12LL + (datum.monat() - 1) + monate;
    // The upper bound is exclusive: 120000 would be January 10000.
    if (ziel < Datum::erstes_jahr * 12LL || ziel >= (Datum::letztes_jahr + 1) * 12LL) {
        return std::nullopt;
    }
    const int jahr = static_cast<int>(ziel / 12);
    const int monat = static_cast<int>(ziel % 12) + 1;
    // 31.01.2023 plus 1 gives 24277, so year 2023, month 2, and the day drops from 31 to 28.
    return Bauer::aus_gueltigen_teilen(jahr, monat, std::min(datum.tag(), tage_im_monat(jahr, monat)));
}
