#pragma once

#include <cstdint>

// The month grid: 37 cells, Monday first. `versatz` is the weekday of the
// month's first day with Sunday counted as 8 (Monday 2 .. Sunday 8), so day d
// lies in cell d + versatz - 3.
namespace raster {

inline constexpr int zellen = 37;
inline constexpr int wochenzeilen = 6;

inline std::int16_t zelle_von_tag(int tag, int versatz)
{
    return static_cast<std::int16_t>(tag + versatz - 3);
}

inline std::int16_t tag_von_zelle(int zelle, int versatz)
{
    return static_cast<std::int16_t>(zelle - versatz + 3);
}

// Sunday (1) moves behind Saturday, as the grid shows it.
inline std::int16_t versatz_von_wochentag(int wochentag)
{
    return static_cast<std::int16_t>(wochentag == 1 ? 8 : wochentag);
}

}  // namespace raster
