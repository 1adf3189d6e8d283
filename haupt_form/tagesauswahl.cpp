// Pressing a day, copying the current date, and the days between two dropped dates.
#include "haupt_form/zeitfuchs_haupt_form.h"

#include "datum/kalender.h"
#include "datum/teiltext.h"
#include "datum/zahltext.h"
#include "oberflaeche/steuerelemente/ablagefeld.h"
#include "oberflaeche/grundlagen/dienste.h"
#include "oberflaeche/steuerelemente/rasterzelle.h"

void Zeitfuchs_Haupt_Form::k_l_tage_MouseDown(int index)
{
    markierung_aufheben();
    z.datum_text = zahl_text_vorzeichen(raster::tag_von_zelle(index, z.versatz)) + "." +
                   ausschnitt(z.aktuelles_datum, 4, 10);
    // A cell outside the month selects nothing.
    if (ist_datum(z.datum_text)) {
        markieren(index);
        z.aktuelles_datum = datum_format(datum_aus_text(z.datum_text), "dd.mm.yyyy");
        datum_anzeigen();
        datum_ansagen();
        k_l_tage.at(index)->ziehen_beginnen();
    }
    z.markiert = static_cast<std::int16_t>(index);
}

void Zeitfuchs_Haupt_Form::k_l_tage_DblClick(int)
{
    k_c_ok_Click();
}

void Zeitfuchs_Haupt_Form::k_c_ok_Click()
{
    fehler_melden_bewacht([this] {
        dienste().zwischenablage_leeren();
        dienste().zwischenablage_setzen(z.aktuelles_datum);
        kopiert_ansagen();
    });
}

void Zeitfuchs_Haupt_Form::k_l_datdiff_1_DragDrop()
{
    abgelegt(k_l_datdiff_1);
}

void Zeitfuchs_Haupt_Form::k_l_datdiff_2_DragDrop()
{
    abgelegt(k_l_datdiff_2);
}

// The dragged day is the one its press left in `datum_text`.
void Zeitfuchs_Haupt_Form::abgelegt(Bezeichnung* feld)
{
    datum_eintragen(feld, z.datum_text);
}

// The difference always runs from field 1 to field 2.
void Zeitfuchs_Haupt_Form::datum_eintragen(Bezeichnung* feld, const std::string& datum)
{
    feld->setze_text(datum_format(datum_aus_text(datum), "dd.mm.yyyy"));
    const Bezeichnung* anderes = feld == k_l_datdiff_1 ? k_l_datdiff_2 : k_l_datdiff_1;
    if (ist_datum(anderes->text_wert()))
        k_l_datdiff->setze_text(
            zahl_text_vorzeichen(tage_zwischen(k_l_datdiff_1->text_wert(), k_l_datdiff_2->text_wert())));
    ablage_ansagen(feld);
}
