#pragma once

#include <bit>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <type_traits>

namespace datum_intern {
struct Bauer;
}

// One calendar day of the proleptic Gregorian calendar from 01.01.100 to
// 31.12.9999. Holds its day count and its calendar parts, so that reading a
// part after arithmetic costs nothing.
class Datum {
public:
    static constexpr int erstes_jahr = 100;
    static constexpr int letztes_jahr = 9999;

    // Empty when the parts name no day of the range.
    static std::optional<Datum> aus_teilen(int jahr, int monat, int tag);
    // Days counted from 01.01.1970; empty outside the range.
    static std::optional<Datum> aus_tageszahl(std::int64_t tageszahl);

    static Datum erster();   // 01.01.100
    static Datum letzter();  // 31.12.9999

    std::int32_t tageszahl() const { return tageszahl_; }
    int jahr() const { return jahr_; }
    int monat() const { return monat_; }
    int tag() const { return tag_; }

    friend bool operator==(const Datum& a, const Datum& b) { return a.tageszahl_ == b.tageszahl_; }
    friend auto operator<=>(const Datum& a, const Datum& b) { return a.tageszahl_ <=> b.tageszahl_; }

private:
    // Builds days already checked by the library, without an optional around them.
    friend struct datum_intern::Bauer;

    Datum(std::int32_t tageszahl, int jahr, int monat, int tag) {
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

    std::int32_t tageszahl_;
    std::int16_t jahr_;
    std::int8_t monat_;
    std::int8_t tag_;
};

bool ist_schaltjahr(int jahr);
int monatslaenge(int jahr, int monat);
