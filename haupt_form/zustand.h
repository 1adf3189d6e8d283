#pragma once

#include "datum/datum.h"

#include <cstdint>
#include <optional>
#include <string>

// The main window's state for the whole run. Dates travel between the
// handlers as texts "dd.mm.yyyy"; cell indexes, day numbers and counters are
// 16-bit like the grid arithmetic they take part in.
struct Zustand {
    std::string aktuelles_datum;
    std::string zeilenumbruch;
    std::string meldung;
    std::string datum_text;
    std::string pruef_text;
    std::string monatserster;
    std::string eingabe_datum;
    std::optional<Datum> such_datum;
    std::string lang_datum;
    std::int16_t tag_zaehler = 0;
    std::int16_t tag = 0;
    std::int16_t versatz = 0;
    std::int16_t markiert = 0;
    std::int16_t zaehler = 0;
    std::int16_t monat_wahl = 0;
    std::string monat_name;
    std::string fehlertext;
};
