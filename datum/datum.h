#pragma once

#include <compare>
#include <cstdint>
#include <optional>

namespace datum_intern {
struct Bauer;
}

// One calendar day of the proleptic Gregorian calendar from 01.01.100 to
// 31.12.9999, held as its day count. The parts are computed from the count when
// they are asked for: the arithmetic then needs nothing but an addition, and a
// caller that asks for one part pays for no other.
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
    int jahr() const;
    int monat() const;
    int tag() const;

    friend bool operator==(const Datum& a, const Datum& b) { return a.tageszahl_ == b.tageszahl_; }
    friend auto operator<=>(const Datum& a, const Datum& b) { return a.tageszahl_ <=> b.tageszahl_; }

private:
    // Builds days already checked by the library, without an optional around them.
    friend struct datum_intern::Bauer;

    explicit Datum(std::int32_t tageszahl) : tageszahl_(tageszahl) {}

    std::int32_t tageszahl_;
};

bool ist_schaltjahr(int jahr);
int monatslaenge(int jahr, int monat);

// The same day `monate` months later (earlier where negative), shortened to
// the target month's last day where that month is shorter: 31.01. gives
// 28.02. or 29.02. Empty where the target month lies outside the range.
std::optional<Datum> monate_weiter(const Datum& datum, int monate);
