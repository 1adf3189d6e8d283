// The next or last date on which a day of a month falls on a weekday.
#include "haupt_form/zeitfuchs_haupt_form.h"

#include "datum/kalender.h"
#include "datum/zahltext.h"
#include "oberflaeche/auswahlliste.h"
#include "oberflaeche/dienste.h"
#include "oberflaeche/optionsfeld.h"

namespace {

constexpr int index_tag_30 = 29;
constexpr int index_tag_31 = 30;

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
    const auto schritt = static_cast<std::int16_t>(k_o_letztes->isChecked() ? -1 : 1);
    z.zaehler = schritt;
    z.monat_wahl = static_cast<std::int16_t>(k_k_ausw_monat->currentIndex());

    const int tag_index = k_k_ausw_tag->currentIndex();
    if (tag_index >= index_tag_30 && z.monat_wahl == 2) {
        z.meldung = "Der Monat Februar hat maximal" + z.zeilenumbruch + "                29 Tage!";
        sanduhr.aus();
        meldung_zeigen();
        return;
    }
    if (tag_index >= index_tag_31 && ist_dreissigtagemonat(z.monat_wahl)) {
        z.meldung = "Der Monat " + k_k_ausw_monat->gewaehlter_text() + " hat nur" + z.zeilenumbruch +
                    "            30 Tage!";
        sanduhr.aus();
        meldung_zeigen();
        return;
    }

    // The walk computes on day counts only; it touches no window on its way.
    const auto gesuchter_tag = static_cast<int>(zahl_aus_text(k_k_ausw_tag->gewaehlter_text()));
    const int gesuchter_wochentag = k_k_ausw_wotag->currentIndex() + 1;
    for (;;) {
        const Datum kandidat = tage_addieren(z.aktuelles_datum, z.zaehler);
        z.such_datum = kandidat;
        if (tag_von(kandidat) == gesuchter_tag && wochentag(kandidat) == gesuchter_wochentag &&
            (z.monat_wahl == 0 || monat_von(kandidat) == z.monat_wahl)) {
            z.aktuelles_datum = datum_format(kandidat, "dd.mm.yyyy");
            break;
        }
        z.zaehler = static_cast<std::int16_t>(z.zaehler + schritt);
    }
    sanduhr.aus();
    datum_anzeigen();
    monat_aufbauen();
}
