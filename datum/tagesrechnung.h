#pragma once

// Day count <-> calendar parts for the library's own files; not part of the
// public interface. Years are shifted to begin on 1 March so that the leap day
// is the last day of its year, and counted in eras of 400 years (146097 days),
// which repeat exactly in the Gregorian calendar. Every value stays
// non-negative for the years 100..9999, so plain unsigned division is exact.

#include "datum/datum.h"

#include <cstdint>
#include <limits>

namespace datum_intern {

// The ranges noted below need 32 bits; larger products never occur.
static_assert(std::numeric_limits<unsigned>::digits >= 32);

inline constexpr std::int32_t erste_tageszahl = -683003;  // 01.01.100
inline constexpr std::int32_t letzte_tageszahl = 2932896; // 31.12.9999
// Days from 01.03.0000 to 01.01.1970.
inline constexpr std::int32_t verschiebung = 719468;

struct Teile {
    int jahr;
    unsigned monat;
    unsigned tag;
};

constexpr bool schaltjahr(int jahr) { return jahr % 4 == 0 && (jahr % 100 != 0 || jahr % 400 == 0); }

// Only for months 1..12.
constexpr int tage_im_monat(int jahr, int monat) {
    constexpr int laengen[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return monat == 2 ? 28 + schaltjahr(jahr) : laengen[monat - 1];
}

constexpr bool gueltige_teile(int jahr, int monat, int tag) {
    return jahr >= Datum::erstes_jahr && jahr <= Datum::letztes_jahr && monat >= 1 && monat <= 12 && tag >= 1
           && (tag <= 28 || tag <= tage_im_monat(jahr, monat));
}

// Only for a valid day of the years 100..9999.
constexpr std::int32_t tageszahl_aus_teilen(int jahr, unsigned monat, unsigned tag) {
    const unsigned j = static_cast<unsigned>(jahr) - (monat <= 2);  // [99, 9999]
    const unsigned aera = j / 400;                                  // [0, 24]
    const unsigned jahr_der_aera = j - aera * 400;                  // [0, 399]
    const unsigned mp = monat > 2 ? monat - 3 : monat + 9;          // [0, 11], March = 0
    const unsigned tag_des_jahres = (153 * mp + 2) / 5 + tag - 1;   // [0, 365]
    const unsigned tag_der_aera = jahr_der_aera * 365 + jahr_der_aera / 4
                                  - jahr_der_aera / 100 + tag_des_jahres;  // [0, 146096]
    return static_cast<std::int32_t>(aera * 146097 + tag_der_aera)
           - verschiebung;                                          // [-683003, 2932896]
}

// Only for erste_tageszahl..letzte_tageszahl.
constexpr Teile teile_aus_tageszahl(std::int32_t tageszahl) {
    const unsigned z = static_cast<unsigned>(tageszahl + verschiebung);  // [36465, 3652364]
    const unsigned aera = z / 146097;                                    // [0, 24]
    const unsigned tag_der_aera = z - aera * 146097;                     // [0, 146096]
    const unsigned jahr_der_aera = (tag_der_aera - tag_der_aera / 1460 + tag_der_aera / 36524
                                    - tag_der_aera / 146096) / 365;      // [0, 399]
    const unsigned tag_des_jahres = tag_der_aera - (365 * jahr_der_aera + jahr_der_aera / 4
                                                    - jahr_der_aera / 100);  // [0, 365]
    const unsigned mp = (5 * tag_des_jahres + 2) / 153;                  // [0, 11]
    const unsigned tag = tag_des_jahres - (153 * mp + 2) / 5 + 1;        // [1, 31]
    const unsigned monat = mp < 10 ? mp + 3 : mp - 9;                    // [1, 12]
    const int jahr = static_cast<int>(aera * 400 + jahr_der_aera + (monat <= 2));  // [100, 9999]
    return {jahr, monat, tag};
}

// The readers and the arithmetic check first and then build here.
struct Bauer {
    // Only for parts that pass gueltige_teile.
    static Datum aus_gueltigen_teilen(int jahr, int monat, int tag) {
        return Datum(tageszahl_aus_teilen(jahr, static_cast<unsigned>(monat), static_cast<unsigned>(tag)));
    }
    // Only for erste_tageszahl..letzte_tageszahl.
    static Datum aus_gueltiger_tageszahl(std::int32_t tageszahl) { return Datum(tageszahl); }
};

// 1 = Sunday .. 7 = Saturday. 01.01.1970 was a Thursday; the added multiple of
// 7 keeps the dividend positive over the whole range.
constexpr int wochentag_aus_tageszahl(std::int32_t tageszahl) {
    return static_cast<int>(static_cast<unsigned>(tageszahl + 7 * 100000 + 4) % 7) + 1;
}

static_assert(tageszahl_aus_teilen(1970, 1, 1) == 0);
static_assert(tageszahl_aus_teilen(100, 1, 1) == erste_tageszahl);
static_assert(tageszahl_aus_teilen(9999, 12, 31) == letzte_tageszahl);
static_assert(wochentag_aus_tageszahl(erste_tageszahl) == 6);
static_assert(wochentag_aus_tageszahl(tageszahl_aus_teilen(2001, 1, 1)) == 2);
static_assert(wochentag_aus_tageszahl(letzte_tageszahl) == 6);
static_assert(erste_tageszahl + 7 * 100000 + 4 > 0);

}  // namespace datum_intern
