#pragma once

#include "datum/datum.h"

#include <string>

// A date as a screen reader says it: "Donnerstag, 31. Mai 2001".
std::string ausgeschrieben(const Datum& d);
