// What screen readers say about controls whose caption alone says little.
#include "haupt_form/zeitfuchs_haupt_form.h"

#include "datum/kalender.h"
#include "datum/zahltext.h"
#include "haupt_form/ausgeschrieben.h"
#include "oberflaeche/auswahlliste.h"
#include "oberflaeche/bezeichnung.h"
#include "oberflaeche/bildlaufleiste.h"
#include "oberflaeche/optionsfeld.h"
#include "oberflaeche/schaltflaeche.h"
#include "oberflaeche/text.h"
#include "oberflaeche/textfeld.h"

namespace {

// Every layout describes the cells anew; an unchanged description raises no
// accessibility event.
void beschreiben(QWidget* steuerelement, const std::string& beschreibung)
{
    const QString neu = qt_text(beschreibung);
    if (steuerelement->accessibleDescription() != neu)
        steuerelement->setAccessibleDescription(neu);
}

}  // namespace

void Zeitfuchs_Haupt_Form::hilfsmitteln_beschreiben()
{
    // The captions of these boxes and radio buttons are separate labels beside them, and the radio
    // buttons themselves carry no text or just "Option1". The names therefore repeat the label's
    // words where there are some; a changed label needs its name changed here too.
    const std::pair<QWidget*, const char*> namen[] = {
        {k_sh_jahr, "Jahr"},
        {k_sh_monat, "Monat"},
        {k_t_tag, "Tag"},
        {k_t_monat, "Monat"},
        {k_t_jahr, "Jahr"},
        {k_o_in, "Datum in"},
        {k_o_vor, "oder vor"},
        {k_t_in_vor, "Anzahl der Tage"},
        {k_o_nächstes, "nächstes"},
        {k_o_letztes, "oder letztes"},
    };
    for (const auto& [steuerelement, name] : namen)
        steuerelement->setAccessibleName(qt_text(name));
    k_k_ausw_tag->benennen("Tag des Monats");
    k_k_ausw_monat->benennen("Monat");
    k_k_ausw_wotag->benennen("Wochentag");

    // Three buttons read "Zeigen"; what each shows tells them apart.
    k_c_zeigen1->setAccessibleDescription(QStringLiteral("Zeigt das Datum aus Tag, Monat und Jahr der Direkteingabe"));
    k_c_zeigen2->setAccessibleDescription(
        QStringLiteral("Zeigt das Datum, das die eingegebene Anzahl Tage nach oder vor dem aktuellen liegt"));
    k_c_zeigen3->setAccessibleDescription(
        QStringLiteral("Zeigt das nächste oder letzte Datum, an dem der gewählte Tag auf den gewählten Wochentag fällt"));

    // The page steps spoken here, five years and three months, are the 5 and the 3 given to the
    // two bars in kalenderrahmen_anlegen, so the numbers must change together.
    k_sh_jahr->setAccessibleDescription(QStringLiteral("Blättert im Kalender um ein Jahr, Seitenschritt fünf Jahre"));
    k_sh_monat->setAccessibleDescription(QStringLiteral("Blättert im Kalender um einen Monat, Seitenschritt drei Monate"));
    tasten_erklaeren();
    k_l_datdiff->setAccessibleDescription(QStringLiteral("Anzahl der Tage vom ersten zum zweiten Datum"));
}

// Each day cell carries its full date.
void Zeitfuchs_Haupt_Form::tage_beschreiben()
{
    // monatserster and versatz must already belong to the same month, or the cells would be
    // described with dates that do not match their numbers.
    const Datum erster = datum_aus_text(z.monatserster);
    const int laenge = monatslaenge(erster.jahr(), erster.monat());
    for (int zelle = 0; zelle < raster::zellen; ++zelle) {
        // 01.05.2001 is a Tuesday, so versatz is 3: cell 0 gives day 0 and an empty description,
        // cell 1 gives day 1 and cell 31 day 31. Cell 32 gives 32, past the month's length, and is
        // emptied too, which clears what a former month left there.
        const int tag = raster::tag_von_zelle(zelle, z.versatz);
        beschreiben(k_l_tage[zelle], tag >= 1 && tag <= laenge ? ausgeschrieben(tage_addieren(erster, tag - 1)) : "");
    }
}

void Zeitfuchs_Haupt_Form::wochen_beschreiben()
{
    // The numbers are read back from the labels, so datum_anzeigen must have written them first.
    // It leaves the first label empty when the second row is week 1, and that label then gets no
    // description.
    for (Bezeichnung* woche : k_l_kw) {
        const std::string nummer = woche->text_wert();
        // The label "22." is read as 22 and written without its dot, giving "Kalenderwoche 22".
        beschreiben(woche, nummer.empty() ? "" : "Kalenderwoche " + zahl_text(zahl_wert(nummer)));
    }
}
