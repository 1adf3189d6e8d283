// The drop fields by keyboard and from other programs: the current date, or a
// date text from the clipboard or dropped, goes in as a dragged day would.
#include "haupt_form/zeitfuchs_haupt_form.h"

#include "oberflaeche/steuerelemente/ablagefeld.h"

void Zeitfuchs_Haupt_Form::ablagefeld_leertaste(Ablagefeld* feld)
{
    datum_eintragen(feld, z.aktuelles_datum);
}

// A text that is no date changes nothing and shows no message: the user may
// have copied anything. A screen reader hears why the field stayed as it was.
// A line copied from a terminal or an editor brings its line end along, which
// is no part of the date.
void Zeitfuchs_Haupt_Form::ablagefeld_text(Ablagefeld* feld, std::string text, Herkunft herkunft)
{
    while (text.ends_with('\n') || text.ends_with('\r'))
        text.pop_back();
    if (ist_datum(text))
        datum_eintragen(feld, text);
    else
        kein_datum_ansagen(herkunft);
}
