/*
 * Copies pieces out of a text; bounds are settled before substr is called, so its start never
 * passes the end and it cannot throw out_of_range.
 */
#include "datum/teiltext.h"

#include <algorithm>

std::string ausschnitt(std::string_view text, int von, int bis) {
    // 64-bit positions: extreme int arguments must not overflow.
    const long long anfang = std::max<long long>(von, 1);
    const long long ende = std::min<long long>(bis, static_cast<long long>(text.size()));
    if (anfang > ende) {
        return {};
    }
    // Characters 4 to 10 of "05.01.2001" become substr(3, 7), "01.2001".
    return std::string(text.substr(static_cast<std::size_t>(anfang - 1), static_cast<std::size_t>(ende - anfang + 1)));
}

std::string rechts(std::string_view text, int n) {
    if (n <= 0) {
        return {};
    }
    // n is positive here, so the cast cannot wrap.
    const std::size_t laenge = std::min(text.size(), static_cast<std::size_t>(n));
    return std::string(text.substr(text.size() - laenge));
}

std::string ohne_randblanks(std::string_view text) {
    const std::size_t anfang = text.find_first_not_of(' ');
    if (anfang == std::string_view::npos) {
        return {};
    }
    // Cannot be npos: a non-blank was found above.
    const std::size_t ende = text.find_last_not_of(' ');
    return std::string(text.substr(anfang, ende - anfang + 1));
}
