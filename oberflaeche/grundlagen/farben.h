#pragma once

#include <QColor>
#include <cstdint>

// Colours of the design, as RGB numbers.
namespace farbe {
inline constexpr std::uint32_t schwarz = 0x000000;
inline constexpr std::uint32_t weiss = 0xFFFFFF;
inline constexpr std::uint32_t hellgrau = 0xC0C0C0;  // the classic 3D face
inline constexpr std::uint32_t cyan = 0x00FFFF;
inline constexpr std::uint32_t hellgelb = 0xFFFFC0;
inline constexpr std::uint32_t rot = 0xFF0000;
inline constexpr std::uint32_t blau = 0x0000FF;
inline constexpr std::uint32_t lila = 0x800080;
}  // namespace farbe

inline QColor qt_farbe(std::uint32_t rgb)
{
    return QColor::fromRgb(static_cast<QRgb>(rgb));
}
