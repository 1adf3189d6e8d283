/*
 * The failure's number alone picks the text; the caller supplies the line break that splits the
 * range message in two.
 */
#include "haupt_form/versatzmeldung.h"

#include "datum/fehler.h"
#include "datum/zahltext.h"

std::string versatzmeldung(const Fehler& fehler, const std::string& zeilenumbruch)
{
    if (fehler.nummer == fehlernummer::ausserhalb_des_bereichs)
        return "   Das Datum darf nur zwischen dem" + zeilenumbruch + "01.01.100 und dem 31.12.9999 liegen!";
    return "ERROR " + zahl_text(fehler.nummer) + " ist aufgetreten.";
}
