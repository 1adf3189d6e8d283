#pragma once

#include "datum/datum.h"

#include <optional>

// Today's local calendar date. A clock outside the range gives the nearest
// day of the range.
Datum heute();

// Tests fix "today"; an empty value returns to the system clock.
void heute_festlegen(std::optional<Datum> tag);

// The day of the range nearest to the given calendar parts (parts that name
// no real day are clamped to their month). Used to read the clock.
Datum naechster_tag_im_bereich(long long jahr, int monat, int tag);
