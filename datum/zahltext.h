#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Number texts in the German convention: decimal comma, no group separators.

// "5", "-5", "2001", "1,5", "0,3" for 0.1 + 0.2: at most 15 significant digits,
// no trailing zeros, never "-0". From 1e15 on a power of ten is written
// ("1E+15", "-2,5E+300"); NaN is "NaN", the infinities "Unendlich" and
// "-Unendlich".
std::string zahl_text(double zahl);
// " 5", " 0", "-5": a blank stands where a minus sign would.
std::string zahl_text_vorzeichen(std::int64_t zahl);
// The leading number of any text ("12abc" is 12, "1,5" is 1, "" is 0), after
// blanks; a tab is no blank ("\t5" is 0). Only "." is a decimal point here.
// The power-of-ten form that zahl_text writes is read whole ("-2,5E+300"), and
// only there does a comma belong to the number: "1,5E+3" is 1. "E+" and digits
// also follow a number without comma ("1E+3", "1.5E+3"); other exponents end
// the number ("1e5" is 1).
// Never fails, never gives NaN, infinity or -0: a number beyond the double
// range gives the largest double.
double zahl_wert(std::string_view text);
// Reads exactly what the two writers above produce, so a blank stands only
// before a whole number (" 5", not " 1,5") and "1000000000000000" is no
// number (the writers give "1E+15" and " 1000000000000000"); fails with a
// Fehler otherwise.
double zahl_aus_text(std::string_view text);
