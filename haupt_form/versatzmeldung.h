#pragma once

#include <string>

class Fehler;

// The date offset tool's own message for a failed step: the range for a sum
// that left it (number 5), otherwise the failure's number.
std::string versatzmeldung(const Fehler& fehler, const std::string& zeilenumbruch);
