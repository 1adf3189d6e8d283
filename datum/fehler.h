#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

// A failure raised by an operation. Number 5 means that date arithmetic left
// the range 01.01.100 .. 31.12.9999; callers test for no other number.
class Fehler : public std::runtime_error {
public:
    Fehler(std::int32_t nummer, std::string beschreibung);

    std::int32_t nummer;
    std::string beschreibung;
};

namespace fehlernummer {
inline constexpr std::int32_t ausserhalb_des_bereichs = 5;
inline constexpr std::int32_t kein_datum = 13;
inline constexpr std::int32_t keine_zahl = 14;
}  // namespace fehlernummer

// Raise the date core's own failures. Out of line, so that the callers' paths
// that do not fail stay short.
[[noreturn]] void wirf_kein_datum(std::string_view text);
[[noreturn]] void wirf_ausserhalb_des_bereichs();
