#pragma once

#include "datum/datum.h"

#include <string>
#include <string_view>

// Reading and writing day-first date texts.
//
// Accepted: "d.m.y" with blanks before and after each number, day and month of
// one or two digits, a year of three or four digits (leading zeros count for
// nothing), and the long form "d. Monatsname y" with the German month names of
// `monatsnamen`. Nothing else; years of one or two digits are no dates.
//
// "yyyy" writes the years 100..999 with three digits ("05.01.100").

bool ist_datum(std::string_view text);

// Fails with a Fehler (not number 5) when `ist_datum` rejects the text.
Datum datum_aus_text(std::string_view text);

// A date given either as a Datum or as a text; a text is read at once, so an
// invalid text fails where the operation is called. Passed by value: like a
// Datum it fits in one register.
class DatumsAngabe {
public:
    DatumsAngabe(const Datum& datum) : datum_(datum) {}
    DatumsAngabe(std::string_view text) : datum_(datum_aus_text(text)) {}
    DatumsAngabe(const std::string& text) : datum_(datum_aus_text(text)) {}
    DatumsAngabe(const char* text) : datum_(datum_aus_text(text)) {}

    const Datum& datum() const { return datum_; }

private:
    Datum datum_;
};

// Pattern elements: "dd", "mm", "mmmm", "yyyy", "ww"; every other character is
// copied unchanged.
std::string datum_format(DatumsAngabe datum, std::string_view muster);
