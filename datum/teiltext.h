#pragma once

#include <string>
#include <string_view>

// Pieces of texts by character position, counted from 1 like the date texts'
// fixed positions ("characters 4 to 10"). Positions beyond the text give
// shorter or empty pieces; nothing ever fails. Characters are bytes: the
// texts cut this way are plain ASCII date and number texts.

// Characters von..bis inclusive.
std::string ausschnitt(std::string_view text, int von, int bis);
// The last n characters.
std::string rechts(std::string_view text, int n);
// Without blanks at both ends.
std::string ohne_randblanks(std::string_view text);
