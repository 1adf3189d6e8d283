#pragma once

// The plain hand-written day count that the date core is measured against: a
// "dd.mm.yyyy" text read by fixed positions into a day count, the calendar
// parts from the count, the weekday from the count, and the text written back
// by fixed positions. It knows only this one shape and four-digit years.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace referenz {

struct Teile {
    int jahr;
    int monat;
    int tag;
};

// Days from 01.01.1970, counted in eras of 400 years that begin on 1 March.
// Every value stays non-negative for the years 100..9999.
constexpr std::int32_t tageszahl(unsigned jahr, unsigned monat, unsigned tag) {
    const unsigned j = jahr - (monat <= 2);
    const unsigned aera = j / 400;
    const unsigned jahr_der_aera = j - aera * 400;
    const unsigned tag_des_jahres = (153 * (monat > 2 ? monat - 3 : monat + 9) + 2) / 5 + tag - 1;
    const unsigned tag_der_aera = jahr_der_aera * 365 + jahr_der_aera / 4 - jahr_der_aera / 100 + tag_des_jahres;
    return static_cast<std::int32_t>(aera * 146097 + tag_der_aera) - 719468;
}

constexpr Teile teile(std::int32_t tageszahl) {
    const unsigned z = static_cast<unsigned>(tageszahl + 719468);
    const unsigned aera = z / 146097;
    const unsigned tag_der_aera = z - aera * 146097;
    const unsigned jahr_der_aera =
        (tag_der_aera - tag_der_aera / 1460 + tag_der_aera / 36524 - tag_der_aera / 146096) / 365;
    const unsigned tag_des_jahres = tag_der_aera - (365 * jahr_der_aera + jahr_der_aera / 4 - jahr_der_aera / 100);
    const unsigned mp = (5 * tag_des_jahres + 2) / 153;
    const unsigned monat = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int>(aera * 400 + jahr_der_aera + (monat <= 2)), static_cast<int>(monat),
            static_cast<int>(tag_des_jahres - (153 * mp + 2) / 5 + 1)};
}

// 1 = Sunday .. 7 = Saturday; 01.01.1970 was a Thursday.
constexpr int wochentag(std::int32_t tageszahl) { return static_cast<int>(static_cast<unsigned>(tageszahl + 700004) % 7) + 1; }

// 10 or more for a character that is no digit.
constexpr unsigned ziffer(char c) { return static_cast<unsigned char>(c) - unsigned{'0'}; }

// Empty for a text that is not a valid date in this one shape.
inline std::optional<std::int32_t> lies(std::string_view text) {
    if (text.size() != 10 || text[2] != '.' || text[5] != '.') {
        return std::nullopt;
    }
    const unsigned t1 = ziffer(text[0]), t2 = ziffer(text[1]), m1 = ziffer(text[3]), m2 = ziffer(text[4]);
    const unsigned j1 = ziffer(text[6]), j2 = ziffer(text[7]), j3 = ziffer(text[8]), j4 = ziffer(text[9]);
    if (t1 > 9 || t2 > 9 || m1 > 9 || m2 > 9 || j1 > 9 || j2 > 9 || j3 > 9 || j4 > 9) {
        return std::nullopt;
    }
    const unsigned tag = t1 * 10 + t2, monat = m1 * 10 + m2, jahr = j1 * 1000 + j2 * 100 + j3 * 10 + j4;
    constexpr unsigned laengen[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool schaltjahr = jahr % 4 == 0 && (jahr % 100 != 0 || jahr % 400 == 0);
    if (jahr < 100 || monat < 1 || monat > 12 || tag < 1 || tag > laengen[monat - 1] + (monat == 2 && schaltjahr)) {
        return std::nullopt;
    }
    return tageszahl(jahr, monat, tag);
}

inline std::string schreibe(std::int32_t tageszahl) {
    const Teile t = teile(tageszahl);
    const char text[10] = {static_cast<char>('0' + t.tag / 10),   static_cast<char>('0' + t.tag % 10),   '.',
                           static_cast<char>('0' + t.monat / 10), static_cast<char>('0' + t.monat % 10), '.',
                           static_cast<char>('0' + t.jahr / 1000),
                           static_cast<char>('0' + t.jahr / 100 % 10),
                           static_cast<char>('0' + t.jahr / 10 % 10),
                           static_cast<char>('0' + t.jahr % 10)};
    return std::string(text, sizeof text);
}

}  // namespace referenz
