// The drop fields by keyboard and from other programs: the current date, or a
// date text from the clipboard or dropped, goes in as a dragged day would.
#include "haupt_form/zeitfuchs_haupt_form.h"

#include "oberflaeche/ablagefeld.h"

void Zeitfuchs_Haupt_Form::ablagefeld_leertaste(Ablagefeld* feld)
{
    datum_eintragen(feld, z.aktuelles_datum);
}

// A text that is no date changes nothing and is not reported: the user may
// have copied anything. A line copied from a terminal or an editor brings its
// line end along, which is no part of the date.
void Zeitfuchs_Haupt_Form::ablagefeld_text(Ablagefeld* feld, std::string text)
{
    while (text.ends_with('\n') || text.ends_with('\r'))
        text.pop_back();
    if (ist_datum(text))
        datum_eintragen(feld, text);
}

// The keys that the grid and the drop fields take are told where they are
// used: as the tooltip that the mouse shows, and to screen readers.
void Zeitfuchs_Haupt_Form::tasten_erklaeren()
{
    const QString ablage = QStringLiteral(
        "einen Tag aus dem Kalender hierher ziehen; Leertaste: das aktuelle Datum, Strg+V: ein Datum aus der "
        "Zwischenablage");
    const std::pair<QWidget*, QString> erklaerungen[] = {
        {k_l_datdiff_1, QStringLiteral("Erstes Datum: ") + ablage},
        {k_l_datdiff_2, QStringLiteral("Zweites Datum: ") + ablage},
        {k_frame7, QStringLiteral("Kalender: Pfeiltasten einen Tag oder eine Woche weiter, Pos1 und Ende der erste "
                                  "und der letzte Tag des Monats")},
    };
    for (const auto& [steuerelement, text] : erklaerungen) {
        steuerelement->setToolTip(text);
        steuerelement->setAccessibleDescription(text);
    }
}
