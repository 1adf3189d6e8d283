#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Number texts in the German convention: decimal comma, no group separators.

// "5", "-5", "2001", "1,5".
std::string zahl_text(double zahl);
// " 5", " 0", "-5": a blank stands where a minus sign would.
std::string zahl_text_vorzeichen(std::int64_t zahl);
// The leading number of any text ("12abc" is 12, "1,5" is 1, "" is 0). Only "."
// is a decimal point here. Never fails, never gives NaN.
double zahl_wert(std::string_view text);
// Reads exactly what the two writers above produce; fails with a Fehler otherwise.
double zahl_aus_text(std::string_view text);
