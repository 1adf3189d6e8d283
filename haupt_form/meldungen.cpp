// Telling the user: a message box, and the report of a handler that failed.
#include "haupt_form/zeitfuchs_haupt_form.h"

#include "oberflaeche/grundlagen/dienste.h"

void Zeitfuchs_Haupt_Form::meldung_zeigen()
{
    dienste().meldung(z.meldung, Dienste::Symbol::information);
}

void Zeitfuchs_Haupt_Form::fehler_melden_bewacht(const Handler& schritte)
{
    bewacht(z.fehlertext, schritte);
}
