#include "datum/fehler.h"

#include <utility>

Fehler::Fehler(std::int32_t nummer_, std::string beschreibung_)
    : std::runtime_error(beschreibung_), nummer(nummer_), beschreibung(std::move(beschreibung_)) {}
