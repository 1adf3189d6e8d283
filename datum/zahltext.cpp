#include "datum/zahltext.h"

#include "datum/fehler.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <system_error>

namespace {

constexpr bool ist_ziffer(char c) { return c >= '0' && c <= '9'; }

constexpr std::string_view text_nan = "NaN";
constexpr std::string_view text_unendlich = "Unendlich";
constexpr std::string_view text_minus_unendlich = "-Unendlich";

// From 1e15 on, whole numbers are written as mantissa and power of ten
// ("1E+15", "-2,5E+300"); 15 digits are all a double carries reliably.
constexpr int groesster_exponent_ohne_e = 14;
constexpr int signifikante_stellen = 15;

char* ziffern_ohne_vorzeichen(char* ende, std::uint64_t betrag) {
    do {
        *--ende = static_cast<char>('0' + betrag % 10);
        betrag /= 10;
    } while (betrag != 0);
    return ende;
}

// The position after the digits that start at i.
std::size_t ziffern_ende(std::string_view text, std::size_t i) {
    while (i < text.size() && ist_ziffer(text[i])) {
        ++i;
    }
    return i;
}

// The exponent "E+n" of the power-of-ten form at i: the position after it,
// or i itself when none stands there.
std::size_t exponent_ende(std::string_view text, std::size_t i) {
    if (text.substr(std::min(i, text.size())).starts_with("E+")) {
        const std::size_t ende = ziffern_ende(text, i + 2);
        if (ende > i + 2) {
            return ende;
        }
    }
    return i;
}

// The power of ten of a number's first non-zero digit: 2 for "123" and
// exponent "", -3 for "0.00123", 18 for "1.5" and exponent "18". It tells
// a number beyond the double range from one below it; the exponent is capped
// far beyond that range, so a long one cannot overflow.
std::int64_t zehnerpotenz(std::string_view mantisse, std::string_view exponent) {
    const std::size_t erste = mantisse.find_first_not_of("0.");
    if (erste == std::string_view::npos) {
        return 0;
    }
    const std::size_t punkt = std::min(mantisse.find('.'), mantisse.size());
    const std::int64_t potenz = erste < punkt ? static_cast<std::int64_t>(punkt - erste) - 1
                                        : -static_cast<std::int64_t>(erste - punkt);
    std::int64_t hochzahl = 0;
    for (const char c : exponent) {
        hochzahl = std::min<std::int64_t>(hochzahl * 10 + (c - '0'), 1'000'000);
    }
    return potenz + hochzahl;
}

[[noreturn]] void keine_zahl(std::string_view text) {
    std::string beschreibung = "„";
    beschreibung.append(text);
    beschreibung += "“ ist keine gültige Zahl";
    throw Fehler(fehlernummer::keine_zahl, std::move(beschreibung));
}

// Digits with no leading zero (a lone "0" allowed); returns the position
// after them, or npos.
std::size_t ganze_zahl(std::string_view text, std::size_t i) {
    if (i >= text.size() || !ist_ziffer(text[i])) {
        return std::string_view::npos;
    }
    if (text[i] == '0') {
        return i + 1;
    }
    while (i < text.size() && ist_ziffer(text[i])) {
        ++i;
    }
    return i;
}

// Optional "," and digits not ending in zero; returns the position after
// them, or npos.
std::size_t bruchteil(std::string_view text, std::size_t i) {
    if (i >= text.size() || text[i] != ',') {
        return i;
    }
    std::size_t j = i + 1;
    while (j < text.size() && ist_ziffer(text[j])) {
        ++j;
    }
    if (j == i + 1 || text[j - 1] == '0') {
        return std::string_view::npos;
    }
    return j;
}

// The power-of-ten form as zahl_text writes it, without its sign: a digit
// 1..9, optionally "," and digits not ending in zero, "E+" and an exponent of
// 15 or more without leading zero ("1E+15", "2,5E+300"). Returns the position
// after it, or npos.
std::size_t grosse_form_ende(std::string_view text, std::size_t i) {
    if (i >= text.size() || text[i] < '1' || text[i] > '9') {
        return std::string_view::npos;
    }
    const std::size_t bruch_ende = bruchteil(text, i + 1);
    if (bruch_ende == std::string_view::npos || !text.substr(bruch_ende).starts_with("E+")) {
        return std::string_view::npos;
    }
    const std::size_t exponent_anfang = bruch_ende + 2;
    const std::size_t ende = ganze_zahl(text, exponent_anfang);
    if (ende == std::string_view::npos) {
        return std::string_view::npos;
    }
    int exponent = 0;
    const auto [weiter, fehler] = std::from_chars(text.data() + exponent_anfang, text.data() + ende, exponent);
    (void)weiter;
    const bool gross = fehler == std::errc::result_out_of_range || exponent > groesster_exponent_ohne_e;
    return gross ? ende : std::string_view::npos;
}

// The value of a text that zahl_text_vorzeichen writes: a blank or "-"
// before the digits of an int64. Written back, the value must give the text
// again, which rules out leading zeros, "-0" and a blank before "-".
std::optional<double> vorzeichen_wert(std::string_view text) {
    if (!text.starts_with(' ') && !text.starts_with('-')) {
        return std::nullopt;
    }
    const std::string_view ziffern = text.substr(text.starts_with(' ') ? 1 : 0);
    std::int64_t zahl = 0;
    if (std::from_chars(ziffern.data(), ziffern.data() + ziffern.size(), zahl).ec != std::errc{}
        || zahl_text_vorzeichen(zahl) != text) {
        return std::nullopt;
    }
    return static_cast<double>(zahl);
}

// The value of a finite number's text as zahl_text writes it. Read leniently,
// the value must give the same text when written back: every text of at most
// 15 significant digits does, as a double holds that many; a text the writer
// would lay out otherwise (leading or trailing zeros, more digits, another
// exponent, "-0") does not.
std::optional<double> zahl_text_wert(std::string_view text) {
    std::string punkt_text(text);
    std::replace(punkt_text.begin(), punkt_text.end(), ',', '.');
    double wert = 0.0;
    const std::errc fehler = std::from_chars(punkt_text.data(), punkt_text.data() + punkt_text.size(), wert).ec;
    if (fehler == std::errc::result_out_of_range) {
        // The largest doubles are written rounded up, just beyond the double
        // range; only that text gives itself back from the largest double.
        wert = text.starts_with('-') ? -DBL_MAX : DBL_MAX;
    } else if (fehler != std::errc{}) {
        return std::nullopt;
    }
    if (zahl_text(wert) != text) {
        return std::nullopt;
    }
    return wert;
}

}  // namespace

std::string zahl_text(double zahl) {
    if (std::isnan(zahl)) {
        return std::string(text_nan);
    }
    if (std::isinf(zahl)) {
        return std::string(zahl < 0 ? text_minus_unendlich : text_unendlich);
    }
    if (zahl == 0) {
        return "0";
    }
    if (std::fabs(zahl) < 1e15 && zahl == std::trunc(zahl)) {
        char puffer[20];
        const auto ganz = static_cast<std::int64_t>(zahl);
        char* anfang = ziffern_ohne_vorzeichen(std::end(puffer), static_cast<std::uint64_t>(ganz < 0 ? -ganz : ganz));
        if (ganz < 0) {
            *--anfang = '-';
        }
        return std::string(anfang, std::end(puffer));
    }

    // Rounded to 15 significant digits in scientific form ("-d.ddddddddddddddde+XX")
    // and then laid out anew; the rounding may carry into the next power of ten,
    // so the layout follows the rounded exponent.
    char wissenschaftlich[32];
    const auto [ende, fehler] = std::to_chars(std::begin(wissenschaftlich), std::end(wissenschaftlich), zahl,
                                              std::chars_format::scientific, signifikante_stellen - 1);
    (void)fehler;  // 32 characters always suffice
    const std::string_view w(wissenschaftlich, static_cast<std::size_t>(ende - wissenschaftlich));
    const bool negativ = w.front() == '-';
    const std::size_t e_stelle = w.find('e');
    std::string ziffern;
    ziffern.reserve(signifikante_stellen);
    for (std::size_t i = negativ ? 1 : 0; i < e_stelle; ++i) {
        if (w[i] != '.') {
            ziffern += w[i];
        }
    }
    while (ziffern.size() > 1 && ziffern.back() == '0') {
        ziffern.pop_back();
    }
    int exponent = 0;
    std::from_chars(w.data() + e_stelle + 1 + (w[e_stelle + 1] == '+' ? 1 : 0), w.data() + w.size(), exponent);

    std::string ergebnis;
    if (negativ) {
        ergebnis += '-';
    }
    if (exponent > groesster_exponent_ohne_e) {
        ergebnis += ziffern[0];
        if (ziffern.size() > 1) {
            ergebnis += ',';
            ergebnis.append(ziffern, 1);
        }
        ergebnis += "E+";
        ergebnis += std::to_string(exponent);
    } else if (exponent >= 0) {
        const auto stellen_vor_komma = static_cast<std::size_t>(exponent) + 1;
        if (ziffern.size() <= stellen_vor_komma) {
            ergebnis += ziffern;
            ergebnis.append(stellen_vor_komma - ziffern.size(), '0');
        } else {
            ergebnis.append(ziffern, 0, stellen_vor_komma);
            ergebnis += ',';
            ergebnis.append(ziffern, stellen_vor_komma);
        }
    } else {
        ergebnis += "0,";
        ergebnis.append(static_cast<std::size_t>(-exponent - 1), '0');
        ergebnis += ziffern;
    }
    return ergebnis;
}

std::string zahl_text_vorzeichen(std::int64_t zahl) {
    char puffer[21];
    // Unsigned negation: the magnitude of INT64_MIN has no int64 form.
    const std::uint64_t betrag = zahl < 0 ? 0 - static_cast<std::uint64_t>(zahl) : static_cast<std::uint64_t>(zahl);
    char* anfang = ziffern_ohne_vorzeichen(std::end(puffer), betrag);
    *--anfang = zahl < 0 ? '-' : ' ';
    return std::string(anfang, std::end(puffer));
}

double zahl_wert(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') {
        ++i;
    }
    bool negativ = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negativ = text[i] == '-';
        ++i;
    }
    const std::size_t anfang = i;
    const std::size_t ganz_ende = ziffern_ende(text, anfang);
    std::size_t mantisse_ende = ganz_ende;
    // A comma ends the number, except in the power-of-ten form that zahl_text
    // writes ("2,5E+300"): read otherwise, normalising a field twice would turn
    // that number into 2. Nowhere else, so "1,5E+3" is 1 as "1,5" is.
    const bool mit_bruch = ganz_ende < text.size()
                           && (text[ganz_ende] == '.'
                               || (text[ganz_ende] == ',' && grosse_form_ende(text, anfang) != std::string_view::npos));
    if (mit_bruch) {
        const std::size_t bruch_ende = ziffern_ende(text, ganz_ende + 1);
        if (bruch_ende > ganz_ende + 1) {
            mantisse_ende = bruch_ende;
        }
    }
    if (mantisse_ende == anfang) {
        return 0.0;
    }
    const std::size_t ende = exponent_ende(text, mantisse_ende);

    std::string punkt_text(text.substr(anfang, ende - anfang));
    std::replace(punkt_text.begin(), punkt_text.end(), ',', '.');
    double wert = 0.0;
    const auto [weiter, fehler] = std::from_chars(punkt_text.data(), punkt_text.data() + punkt_text.size(), wert);
    (void)weiter;
    if (fehler == std::errc::result_out_of_range) {
        // Too far from 1 for a double. Callers compute with the value and
        // write it back as text, which infinity would break, so the largest
        // finite value stands in; a tiny fraction becomes 0.
        const std::string_view gelesen(punkt_text);
        const std::string_view mantisse = gelesen.substr(0, mantisse_ende - anfang);
        const std::string_view exponent = gelesen.substr(std::min(gelesen.size(), mantisse.size() + 2));
        wert = zehnerpotenz(mantisse, exponent) > 0 ? DBL_MAX : 0.0;
    } else if (fehler != std::errc{}) {
        wert = 0.0;
    }
    if (wert == 0.0) {
        return 0.0;  // never -0: it would be written as "-0"
    }
    return negativ ? -wert : wert;
}

double zahl_aus_text(std::string_view text) {
    if (text == text_nan) {
        return std::nan("");
    }
    if (text == text_unendlich) {
        return HUGE_VAL;
    }
    if (text == text_minus_unendlich) {
        return -HUGE_VAL;
    }
    if (const std::optional<double> wert = vorzeichen_wert(text)) {
        return *wert;
    }
    if (const std::optional<double> wert = zahl_text_wert(text)) {
        return *wert;
    }
    keine_zahl(text);
}
