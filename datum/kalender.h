#pragma once

#include "datum/datumstext.h"

#include <cstdint>
#include <string_view>

// Weekday numbers: 1 = Sunday .. 7 = Saturday.
int wochentag(DatumsAngabe datum);
int tag_von(DatumsAngabe datum);
int monat_von(DatumsAngabe datum);
int jahr_von(DatumsAngabe datum);

// Fails with Fehler number 5 when the result lies outside the range, for every
// count: huge, infinite and NaN counts included. A fraction is cut towards zero.
Datum tage_addieren(DatumsAngabe datum, double tage);
// Second minus first.
std::int32_t tage_zwischen(DatumsAngabe erstes, DatumsAngabe zweites);

// Weeks begin on Sunday; week 1 holds 1 January. 1..54.
int wochennummer(DatumsAngabe datum);

// 1..12 and 1..7; any other number gives an empty text.
std::string_view monatsnamen(int monat);
std::string_view wochentagsnamen(int wochentag);
