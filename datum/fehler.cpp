/*
 * Builds the German messages of the two date failures and throws each as a Fehler with its number.
 */
#include "datum/fehler.h"

#include <utility>

// The base is initialised first and copies the text, so the member may take it afterwards.
Fehler::Fehler(std::int32_t nummer_, std::string beschreibung_)
    : std::runtime_error(beschreibung_), nummer(nummer_), beschreibung(std::move(beschreibung_)) {}

void wirf_kein_datum(std::string_view text) {
    std::string beschreibung = "„";
    beschreibung.append(text);
    beschreibung += "“ ist kein gültiges Datum (erwartet wird z. B. 05.01.2001 oder 5. Januar 2001)";
    throw Fehler(fehlernummer::kein_datum, std::move(beschreibung));
}

void wirf_ausserhalb_des_bereichs() {
    throw Fehler(fehlernummer::ausserhalb_des_bereichs,
                 "Datum außerhalb des gültigen Bereichs (01.01.100 bis 31.12.9999)");
}
