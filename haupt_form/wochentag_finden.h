#pragma once

#include "datum/datum.h"

#include <cstdint>
#include <optional>
#include <string>

// The walk of the weekday search, apart from the window so that it can be
// measured on its own.
struct Suchauftrag {
    int tag;        // day of the month, 1..31
    int monat;      // 1..12, or 0 for any month
    int wochentag;  // 1 = Sunday .. 7 = Saturday
    int schritt;    // +1 forward, -1 backward
};

// Walks day by day from the day after (or before) `aktuelles_datum`, which is
// read afresh at every step, until a day matches. `zaehler` and `such_datum`
// follow the walk. Fails with number 5 when the walk leaves the range.
Datum wochentag_finden(const std::string& aktuelles_datum,
                       const Suchauftrag& auftrag,
                       std::int16_t& zaehler,
                       std::optional<Datum>& such_datum);
