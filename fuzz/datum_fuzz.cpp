// Properties of the date and number texts for any input bytes. A broken
// property aborts, so libFuzzer keeps the input.

#include "datum/datumstext.h"
#include "datum/fehler.h"
#include "datum/kalender.h"
#include "datum/teiltext.h"
#include "datum/zahltext.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

void verletzt(const char* eigenschaft, std::string_view text) {
    std::fprintf(stderr, "broken: %s for \"%.*s\"\n", eigenschaft, static_cast<int>(text.size()), text.data());
    std::abort();
}

void datumstext(std::string_view text) {
    const bool gueltig = ist_datum(text);
    try {
        const Datum d = datum_aus_text(text);
        if (!gueltig) {
            verletzt("datum_aus_text reads a text ist_datum rejects", text);
        }
        for (const char* muster : {"dd.mm.yyyy", "dd. mmmm yyyy"}) {
            const std::string geschrieben = datum_format(d, muster);
            if (!ist_datum(geschrieben) || datum_aus_text(geschrieben) != d) {
                verletzt("a written date does not read back", geschrieben);
            }
        }
        (void)wochennummer(d);
    } catch (const Fehler& e) {
        if (gueltig) {
            verletzt("datum_aus_text fails on a text ist_datum accepts", text);
        }
        if (e.nummer == fehlernummer::ausserhalb_des_bereichs) {
            verletzt("an unreadable date text fails with number 5", text);
        }
    }
}

// zahl_text written, read back, written again: same text, same value to
// 15 significant digits; both readers agree on its whole part.
void zahl_zurueck(double zahl, std::string_view quelle) {
    const std::string text = zahl_text(zahl);
    double zurueck = 0;
    try {
        zurueck = zahl_aus_text(text);
    } catch (const Fehler&) {
        verletzt("zahl_aus_text rejects what zahl_text wrote", text);
    }
    if (std::isnan(zahl)) {
        if (!std::isnan(zurueck)) {
            verletzt("NaN does not read back", quelle);
        }
        return;
    }
    if (zahl_text(zurueck) != text) {
        verletzt("the written number changes when read and written again", text);
    }
    if (std::isfinite(zahl) && std::fabs(zurueck - zahl) > std::fabs(zahl) * 1e-14) {
        verletzt("the number read back is not the number written", text);
    }
    // Normalising a field reads its text with zahl_wert, which must find the
    // same whole part, not stop at the comma or the power of ten.
    if (std::isfinite(zahl) && std::trunc(zahl_wert(text)) != std::trunc(zurueck)) {
        verletzt("zahl_wert reads another whole part than zahl_aus_text", text);
    }
}

// Whether zahl_text writes `zahl` as `text`, or zahl_text_vorzeichen writes
// `text` for a whole number that reads as `zahl`: beyond 2^53 several
// whole numbers share one double, so the text's own digits name it.
bool ein_schreiber_gibt_zurueck(double zahl, std::string_view text) {
    if (zahl_text(zahl) == text) {
        return true;
    }
    const std::string_view ziffern = text.substr(text.starts_with(' ') ? 1 : 0);
    std::int64_t ganz = 0;
    const bool ganze_zahl = std::from_chars(ziffern.data(), ziffern.data() + ziffern.size(), ganz).ec == std::errc{};
    return ganze_zahl && zahl_text_vorzeichen(ganz) == text && static_cast<double>(ganz) == zahl;
}

void zahlentext(std::string_view text) {
    const double wert = zahl_wert(text);
    if (!std::isfinite(wert)) {
        verletzt("zahl_wert is not finite", text);
    }
    if (wert == 0 && std::signbit(wert)) {
        verletzt("zahl_wert gives negative zero", text);
    }
    zahl_zurueck(wert, text);
    // Normalising a field: the second step may cut a fraction, the third
    // changes nothing.
    const std::string zweimal = zahl_text(zahl_wert(zahl_text(wert)));
    if (zahl_text(zahl_wert(zweimal)) != zweimal) {
        verletzt("normalising a third time changes the text", text);
    }

    try {
        const double gelesen = zahl_aus_text(text);
        if (!ein_schreiber_gibt_zurueck(gelesen, text)) {
            verletzt("zahl_aus_text reads a text that no writer gives back", text);
        }
        zahl_zurueck(gelesen, text);
    } catch (const Fehler& e) {
        if (e.nummer != fehlernummer::keine_zahl) {
            verletzt("zahl_aus_text fails with another number", text);
        }
    }

    // Any bit pattern as a double.
    if (text.size() == sizeof(double)) {
        double roh = 0;
        std::memcpy(&roh, text.data(), sizeof roh);
        zahl_zurueck(roh, text);
    }
    if (text.size() == sizeof(std::int64_t)) {
        std::int64_t ganz = 0;
        std::memcpy(&ganz, text.data(), sizeof ganz);
        if (zahl_aus_text(zahl_text_vorzeichen(ganz)) != static_cast<double>(ganz)) {
            verletzt("zahl_text_vorzeichen does not read back", text);
        }
    }
}

void teiltext(std::string_view text) {
    if (text.size() < 2 * sizeof(int)) {
        return;
    }
    int von = 0;
    int bis = 0;
    std::memcpy(&von, text.data(), sizeof von);
    std::memcpy(&bis, text.data() + sizeof von, sizeof bis);
    const std::string_view rest = text.substr(2 * sizeof(int));
    const std::string stueck = ausschnitt(rest, von, bis);
    if (stueck.size() > rest.size() || rest.find(stueck) == std::string_view::npos) {
        verletzt("ausschnitt gives more than the text", text);
    }
    if (rechts(rest, bis).size() > rest.size()) {
        verletzt("rechts gives more than the text", text);
    }
    (void)ohne_randblanks(rest);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
    datumstext(text);
    zahlentext(text);
    teiltext(text);
    return 0;
}
