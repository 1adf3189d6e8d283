#include "datum/datum.h"

#include "datum/tagesrechnung.h"

#include <bit>
#include <cstddef>
#include <cstring>
#include <type_traits>

using namespace datum_intern;

Datum::Datum(std::int32_t tageszahl, int jahr, int monat, int tag) {
    static_assert(std::is_trivially_copyable_v<Datum> && sizeof(Datum) == 8);
    static_assert(offsetof(Datum, tageszahl_) == 0 && offsetof(Datum, jahr_) == 4
                  && offsetof(Datum, monat_) == 6 && offsetof(Datum, tag_) == 7);
    if constexpr (std::endian::native == std::endian::little) {
        // Put together in one register: a new Datum is returned in a register,
        // and four narrow stores read back by one wide load would stall store
        // forwarding on every date the library computes.
        const std::uint64_t roh = std::uint64_t{static_cast<std::uint32_t>(tageszahl)}
                                  | std::uint64_t{static_cast<std::uint16_t>(jahr)} << 32
                                  | std::uint64_t{static_cast<std::uint8_t>(monat)} << 48
                                  | std::uint64_t{static_cast<std::uint8_t>(tag)} << 56;
        std::memcpy(this, &roh, sizeof roh);
    } else {
        tageszahl_ = tageszahl;
        jahr_ = static_cast<std::int16_t>(jahr);
        monat_ = static_cast<std::int8_t>(monat);
        tag_ = static_cast<std::int8_t>(tag);
    }
}

Datum Bauer::aus_gueltigen_teilen(int jahr, int monat, int tag) {
    return Datum(tageszahl_aus_teilen(jahr, static_cast<unsigned>(monat), static_cast<unsigned>(tag)), jahr,
                 monat, tag);
}

Datum Bauer::aus_gueltiger_tageszahl(std::int32_t tageszahl) {
    const Teile t = teile_aus_tageszahl(tageszahl);
    return Datum(tageszahl, t.jahr, static_cast<int>(t.monat), static_cast<int>(t.tag));
}

std::optional<Datum> Datum::aus_teilen(int jahr, int monat, int tag) {
    if (!gueltige_teile(jahr, monat, tag)) {
        return std::nullopt;
    }
    return Bauer::aus_gueltigen_teilen(jahr, monat, tag);
}

std::optional<Datum> Datum::aus_tageszahl(std::int64_t tageszahl) {
    if (tageszahl < erste_tageszahl || tageszahl > letzte_tageszahl) {
        return std::nullopt;
    }
    return Bauer::aus_gueltiger_tageszahl(static_cast<std::int32_t>(tageszahl));
}

Datum Datum::erster() { return Datum(erste_tageszahl, erstes_jahr, 1, 1); }
Datum Datum::letzter() { return Datum(letzte_tageszahl, letztes_jahr, 12, 31); }

bool ist_schaltjahr(int jahr) { return schaltjahr(jahr); }

int monatslaenge(int jahr, int monat) { return (monat >= 1 && monat <= 12) ? tage_im_monat(jahr, monat) : 0; }
