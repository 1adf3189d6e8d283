// The date a number of days after or before the current date.
#include "haupt_form/zeitfuchs_haupt_form.h"

#include "datum/fehler.h"
#include "datum/heute.h"
#include "datum/kalender.h"
#include "datum/zahltext.h"
#include "haupt_form/versatzmeldung.h"
#include "oberflaeche/steuerelemente/textfeld.h"

#include <QRadioButton>
#include <cmath>
#include <functional>

void Zeitfuchs_Haupt_Form::k_c_zeigen2_Click()
{
    // Each step reads the field again, so it sees what the step before wrote.
    const auto zahl = [this] { return zahl_aus_text(k_t_in_vor->text_wert()); };
    const std::function<void()> schritte[] = {
        [this] { markierung_aufheben(); },
        [this] { k_t_in_vor->setze_text(zahl_text(zahl_wert(k_t_in_vor->text_wert()))); },
        [this, zahl] {
            if (zahl() > 0 && k_o_vor->isChecked())
                k_t_in_vor->setze_text(zahl_text(-zahl()));
        },
        [this, zahl] {
            if (k_o_in->isChecked())
                k_t_in_vor->setze_text(zahl_text(std::fabs(zahl())));
        },
        // A failed addition assigns nothing; the error routine has put today in.
        [this] {
            z.aktuelles_datum =
                datum_format(tage_addieren(z.aktuelles_datum, zahl_wert(k_t_in_vor->text_wert())), "dd.mm.yyyy");
        },
        [this] { datum_anzeigen(); },
        [this] { z.markiert = raster::zelle_von_tag(z.tag, z.versatz); },
        [this] { monat_aufbauen(); },
        [this] { datum_ansagen(); },
    };

    // The tool's own error routine: a failed step is abandoned, the user is
    // told, today becomes the current date, and the next step goes on.
    for (const auto& schritt : schritte) {
        try {
            schritt();
        } catch (const Fehler& fehler) {
            z.meldung = versatzmeldung(fehler, z.zeilenumbruch);
            meldung_zeigen();
            z.aktuelles_datum = datum_format(heute(), "dd.mm.yyyy");
        }
    }
}
