// The next or last date on which a day of a month falls on a weekday.
#include "haupt_form/zeitfuchs_haupt_form.h"

#include "datum/kalender.h"
#include "datum/zahltext.h"
#include "haupt_form/wochentag_finden.h"
#include "oberflaeche/steuerelemente/auswahlliste.h"
#include "oberflaeche/grundlagen/dienste.h"

#include <QRadioButton>

namespace {

// List positions count from 0, so index 29 is day 30 and index 30 is day 31.
constexpr int index_tag_30 = 29;
constexpr int index_tag_31 = 30;

// Month 0, which stands for any month, gives false, so day 31 stays searchable there.
bool ist_dreissigtagemonat(int monat)
{
    return monat == 4 || monat == 6 || monat == 9 || monat == 11;
}

}  // namespace

void Zeitfuchs_Haupt_Form::k_c_zeigen3_Click()
{
    fehler_melden_bewacht([this] { wochentag_suchen(); });
}

void Zeitfuchs_Haupt_Form::wochentag_suchen()
{
    markierung_aufheben();
    Beschaeftigt sanduhr;
    const int schritt = k_o_letztes->isChecked() ? -1 : 1;
    z.zaehler = static_cast<std::int16_t>(schritt);
    z.monat_wahl = static_cast<std::int16_t>(k_k_ausw_monat->currentIndex());

    // Impossible pairs are turned away first: no date would match them, and the walk would run out
    // of the range and fail. 29 February passes, since leap years have it.
    const int tag_index = k_k_ausw_tag->currentIndex();
    if (tag_index >= index_tag_30 && z.monat_wahl == 2) {
        z.meldung = "Der Monat Februar hat maximal" + z.zeilenumbruch + "                29 Tage!";
        sanduhr.aus();
        meldung_zeigen();
        return;
    }
    if (tag_index >= index_tag_31 && ist_dreissigtagemonat(z.monat_wahl)) {
        z.meldung =
            "Der Monat " + k_k_ausw_monat->gewaehlter_text() + " hat nur" + z.zeilenumbruch + "            30 Tage!";
        sanduhr.aus();
        meldung_zeigen();
        return;
    }

    // The walk computes on day counts only; it touches no window on its way.
    const Suchauftrag auftrag{static_cast<int>(zahl_aus_text(k_k_ausw_tag->gewaehlter_text())), z.monat_wahl,
                              k_k_ausw_wotag->currentIndex() + 1, schritt};
    // The walk reads `z.aktuelles_datum` by reference at every step, so the result is stored only
    // after it returns. A failed walk leaves that date unchanged, though `z.zaehler` and
    // `z.such_datum` have moved.
    z.aktuelles_datum =
        datum_format(wochentag_finden(z.aktuelles_datum, auftrag, z.zaehler, z.such_datum), "dd.mm.yyyy");
    sanduhr.aus();
    datum_anzeigen();
    monat_aufbauen();
    datum_ansagen();
}
