#include "datum/datumstext.h"

#include "datum/fehler.h"
#include "datum/kalender.h"
#include "datum/tagesrechnung.h"

namespace {

constexpr unsigned ziffernwert(char c) { return static_cast<unsigned>(static_cast<unsigned char>(c)) - '0'; }
constexpr bool ist_ziffer(char c) { return ziffernwert(c) < 10; }

// Reads the free forms left to right; every step either advances or rejects.
class Leser {
public:
    explicit Leser(std::string_view text) : p_(text.data()), ende_(text.data() + text.size()) {}

    // Returns whether at least one blank was skipped.
    bool blanks() {
        const char* anfang = p_;
        while (p_ != ende_ && *p_ == ' ') {
            ++p_;
        }
        return p_ != anfang;
    }

    bool zeichen(char c) {
        if (p_ != ende_ && *p_ == c) {
            ++p_;
            return true;
        }
        return false;
    }

    bool ziffer_folgt() const { return p_ != ende_ && ist_ziffer(*p_); }

    // A number of min..max digits. A longer run of digits is no number of this
    // kind, so it is rejected rather than split.
    bool zahl(int min, int max, int& wert) {
        int anzahl = 0;
        int w = 0;
        while (p_ != ende_ && ist_ziffer(*p_)) {
            if (++anzahl > max) {
                return false;
            }
            w = w * 10 + static_cast<int>(ziffernwert(*p_));
            ++p_;
        }
        wert = w;
        return anzahl >= min;
    }

    // The month number of the name standing here, or 0.
    int monatsname() {
        const std::string_view rest(p_, static_cast<std::size_t>(ende_ - p_));
        for (int monat = 1; monat <= 12; ++monat) {
            const std::string_view name = monatsnamen(monat);
            if (rest.starts_with(name)) {
                p_ += name.size();
                return monat;
            }
        }
        return 0;
    }

    bool am_ende() const { return p_ == ende_; }

private:
    const char* p_;
    const char* ende_;
};

struct Gelesen {
    int jahr = 0;
    int monat = 0;
    int tag = 0;
};

bool lies_freie_form(std::string_view text, Gelesen& g) {
    Leser l(text);
    int& tag = g.tag;
    int& monat = g.monat;
    int& jahr = g.jahr;
    l.blanks();
    if (!l.zahl(1, 2, tag)) {
        return false;
    }
    const bool blank_nach_tag = l.blanks();
    if (!l.zeichen('.')) {
        return false;
    }
    const bool blank_nach_punkt = l.blanks();
    if (l.ziffer_folgt()) {
        if (!l.zahl(1, 2, monat)) {
            return false;
        }
        l.blanks();
        if (!l.zeichen('.')) {
            return false;
        }
        l.blanks();
    } else {
        // The long form keeps the point at the day and needs blanks around the name.
        if (blank_nach_tag || !blank_nach_punkt) {
            return false;
        }
        monat = l.monatsname();
        if (monat == 0 || !l.blanks()) {
            return false;
        }
    }
    if (!l.zahl(3, 4, jahr)) {
        return false;
    }
    l.blanks();
    if (!l.am_ende()) {
        return false;
    }
    return datum_intern::gueltige_teile(jahr, monat, tag);
}

// "dd.mm.yyyy" is what this program writes and then reads back many times in a
// row, so it is read by fixed positions before the general reader runs. False
// for a text of another shape.
bool feste_form(std::string_view text, Gelesen& g) {
    if (text.size() != 10 || text[2] != '.' || text[5] != '.') {
        return false;
    }
    const char* s = text.data();
    const unsigned t1 = ziffernwert(s[0]), t2 = ziffernwert(s[1]);
    const unsigned m1 = ziffernwert(s[3]), m2 = ziffernwert(s[4]);
    const unsigned j1 = ziffernwert(s[6]), j2 = ziffernwert(s[7]);
    const unsigned j3 = ziffernwert(s[8]), j4 = ziffernwert(s[9]);
    if (t1 > 9 || t2 > 9 || m1 > 9 || m2 > 9 || j1 > 9 || j2 > 9 || j3 > 9 || j4 > 9) {
        return false;
    }
    g.jahr = static_cast<int>(j1 * 1000 + j2 * 100 + j3 * 10 + j4);
    g.monat = static_cast<int>(m1 * 10 + m2);
    g.tag = static_cast<int>(t1 * 10 + t2);
    return true;
}

// A text of the fixed shape reads the same with the general reader, so its
// parts decide at once. Inline: the fixed shape is read in the caller's frame,
// and the general reader is one call away.
inline bool lies(std::string_view text, Gelesen& g) {
    if (feste_form(text, g)) {
        return datum_intern::gueltige_teile(g.jahr, g.monat, g.tag);
    }
    return lies_freie_form(text, g);
}

char* zwei_ziffern(char* p, int wert) {
    p[0] = static_cast<char>('0' + wert / 10);
    p[1] = static_cast<char>('0' + wert % 10);
    return p + 2;
}

// Years are 100..9999: three or four digits.
char* jahresziffern(char* p, int jahr) {
    if (jahr >= 1000) {
        *p++ = static_cast<char>('0' + jahr / 1000);
    }
    *p++ = static_cast<char>('0' + jahr / 100 % 10);
    return zwei_ziffern(p, jahr % 100);
}

// The canonical text, written most of all.
std::string datumstext(const Datum& d) {
    const datum_intern::Teile t = datum_intern::teile_aus_tageszahl(d.tageszahl());
    char puffer[10];
    char* p = zwei_ziffern(puffer, static_cast<int>(t.tag));
    *p++ = '.';
    p = zwei_ziffern(p, static_cast<int>(t.monat));
    *p++ = '.';
    p = jahresziffern(p, t.jahr);
    return std::string(puffer, p);
}

// Every other pattern, element by element. Kept apart, so that its frame stays
// off the path of the canonical text.
[[gnu::noinline]] std::string nach_muster(const Datum& d, std::string_view muster) {
    std::string ergebnis;
    ergebnis.reserve(muster.size() + 8);
    char puffer[4];
    for (std::size_t i = 0; i < muster.size();) {
        const std::string_view rest = muster.substr(i);
        if (rest.starts_with("mmmm")) {
            ergebnis += monatsnamen(d.monat());
            i += 4;
        } else if (rest.starts_with("yyyy")) {
            ergebnis.append(puffer, jahresziffern(puffer, d.jahr()));
            i += 4;
        } else if (rest.starts_with("mm")) {
            ergebnis.append(puffer, zwei_ziffern(puffer, d.monat()));
            i += 2;
        } else if (rest.starts_with("dd")) {
            ergebnis.append(puffer, zwei_ziffern(puffer, d.tag()));
            i += 2;
        } else if (rest.starts_with("ww")) {
            const int woche = wochennummer(d);
            if (woche >= 10) {
                ergebnis += static_cast<char>('0' + woche / 10);
            }
            ergebnis += static_cast<char>('0' + woche % 10);
            i += 2;
        } else {
            ergebnis += muster[i];
            ++i;
        }
    }
    return ergebnis;
}

}  // namespace

bool ist_datum(std::string_view text) {
    Gelesen g;
    return lies(text, g);
}

Datum datum_aus_text(std::string_view text) {
    Gelesen g;
    if (!lies(text, g)) {
        wirf_kein_datum(text);
    }
    return datum_intern::Bauer::aus_gueltigen_teilen(g.jahr, g.monat, g.tag);
}

std::string datum_format(DatumsAngabe angabe, std::string_view muster) {
    const Datum& d = angabe.datum();
    if (muster == "dd.mm.yyyy") {
        return datumstext(d);
    }
    return nach_muster(d, muster);
}
