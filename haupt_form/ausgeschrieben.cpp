/*
 * Joins weekday name, plain day number, month name and year into one spoken date.
 */
#include "haupt_form/ausgeschrieben.h"

#include "datum/kalender.h"
#include "datum/zahltext.h"

std::string ausgeschrieben(const Datum& d)
{
    return std::string(wochentagsnamen(wochentag(d))) + ", " + zahl_text(d.tag()) + ". " +
           std::string(monatsnamen(d.monat())) + " " + zahl_text(d.jahr());
}
