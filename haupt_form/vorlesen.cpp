// What a screen reader hears of the main window: the names of controls whose
// caption alone says little, the keys, and the results of the window's tools
// as they appear.
#include "haupt_form/zeitfuchs_haupt_form.h"

#include "datum/kalender.h"
#include "datum/teiltext.h"
#include "datum/zahltext.h"
#include "haupt_form/ausgeschrieben.h"
#include "oberflaeche/steuerelemente/ablagefeld.h"
#include "oberflaeche/steuerelemente/auswahlliste.h"
#include "oberflaeche/steuerelemente/bezeichnung.h"
#include "oberflaeche/steuerelemente/bildlaufleiste.h"
#include "oberflaeche/steuerelemente/schaltflaeche.h"
#include "oberflaeche/grundlagen/text.h"
#include "oberflaeche/steuerelemente/rasterzelle.h"
#include "oberflaeche/steuerelemente/textfeld.h"
#include "oberflaeche/vorlesen/vorlesen.h"

#include <QRadioButton>
#include <algorithm>

void Zeitfuchs_Haupt_Form::vorlesetexte_setzen()
{
    const std::pair<QWidget*, const char*> namen[] = {
        {k_t_tag, "Tag"},
        {k_t_monat, "Monat"},        {k_t_jahr, "Jahr"},              {k_o_in, "Datum in"},
        {k_o_vor, "oder vor"},       {k_t_in_vor, "Anzahl der Tage"}, {k_o_nächstes, "nächstes"},
        {k_o_letztes, "oder letztes"}, {k_l_datdiff_1, "Datum1"},     {k_l_datdiff_2, "Datum2"},
        {k_frame7, "Kalender"},       {k_k_ausw_tag, "Tag des Monats"}, {k_k_ausw_monat, "Monat"},
        {k_k_ausw_wotag, "Wochentag"}, {k_sh_jahr, "Jahr"},                {k_sh_monat, "Monat"},
    };
    for (const auto& [steuerelement, name] : namen)
        vorlesen::benennen(steuerelement, qt_text(name));
    // The captions beside the drop fields label them.
    k_l_bez1[2]->setBuddy(k_l_datdiff_1);
    k_l_bez1[4]->setBuddy(k_l_datdiff_2);

    // Three buttons read "Zeigen"; what each shows tells them apart.
    const std::pair<QWidget*, QString> beschreibungen[] = {
        {k_c_zeigen1, QStringLiteral("Zeigt das Datum aus Tag, Monat und Jahr der Direkteingabe")},
        {k_c_zeigen2, QStringLiteral("Zeigt das Datum, das die eingegebene Anzahl Tage nach oder vor dem aktuellen liegt")},
        {k_c_zeigen3,
         QStringLiteral("Zeigt das nächste oder letzte Datum, an dem der gewählte Tag auf den gewählten Wochentag fällt")},
        {k_sh_jahr, QStringLiteral("Blättert im Kalender um ein Jahr, Seitenschritt fünf Jahre")},
        {k_sh_monat, QStringLiteral("Blättert im Kalender um einen Monat, Seitenschritt drei Monate")},
        {k_l_datdiff, QStringLiteral("Anzahl der Tage vom ersten zum zweiten Datum")},
    };
    for (const auto& [steuerelement, text] : beschreibungen)
        vorlesen::beschreiben(steuerelement, text);
    tasten_erklaeren();
    // The month bar's value reads as the month's name.
    k_sh_monat->beim_vorlesen([](int monat) { return qt_text(monatsnamen(monat)); });
    k_frame7->setze_zellen(QList<QWidget*>(k_l_tage.begin(), k_l_tage.end()));
    k_frame7->beim_vorlesen([this](const QWidget* zelle) { return tag_vorlesen(zelle); });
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
                                  "und der letzte Tag des Monats, Bild auf und Bild ab einen Monat zurück oder vor, "
                                  "mit Strg ein Jahr, das Mausrad einen Monat; Strg+C kopiert das Datum")},
    };
    for (const auto& [steuerelement, text] : erklaerungen) {
        steuerelement->setToolTip(text);
        vorlesen::beschreiben(steuerelement, text);
    }
}

// A day cell is read as its full date and the calendar week its row shows;
// the cells before and after the month are no days. A screen reader asks
// for it at any time, before the first month too, and gets no failure back.
QString Zeitfuchs_Haupt_Form::tag_vorlesen(const QWidget* zelle) const
{
    const auto stelle = std::find(k_l_tage.begin(), k_l_tage.end(), zelle);
    if (stelle == k_l_tage.end() || !ist_datum(z.monatserster))
        return {};
    const auto index = static_cast<int>(stelle - k_l_tage.begin());
    const Datum erster = datum_aus_text(z.monatserster);
    const int tag = raster::tag_von_zelle(index, z.versatz);
    if (tag < 1 || tag > monatslaenge(erster.jahr(), erster.monat()))
        return {};
    std::string text = ausgeschrieben(tage_addieren(erster, tag - 1));
    const std::string woche = k_l_kw.at(index / 7)->text_wert();
    if (!woche.empty())
        text += ", Kalenderwoche " + zahl_text(zahl_wert(woche));
    return qt_text(text);
}

// The grid with the focus says the new day itself, as the focus moves.
void Zeitfuchs_Haupt_Form::datum_ansagen()
{
    if (!k_frame7->hasFocus())
        vorlesen::ansagen(this, "datum", ausgeschrieben(datum_aus_text(z.aktuelles_datum)));
}

// Today, shown for a direct entry that is no date, is said as no result of it,
// also while the grid has the focus.
void Zeitfuchs_Haupt_Form::ungueltig_ansagen()
{
    vorlesen::ansagen(this, "datum",
                      "Kein gültiges Datum, gezeigt wird heute, " + ausgeschrieben(datum_aus_text(z.aktuelles_datum)));
}

void Zeitfuchs_Haupt_Form::ablage_ansagen(const Bezeichnung* feld)
{
    vorlesen::ansagen(this, "ablage", std::string(feld == k_l_datdiff_1 ? "Datum1 " : "Datum2 ") + feld->text_wert());
    const std::string differenz = k_l_datdiff->text_wert();
    if (!differenz.empty()) {
        const bool ein_tag = zahl_wert(differenz) == 1 || zahl_wert(differenz) == -1;
        vorlesen::ansagen(this, "differenz", ohne_randblanks(differenz) + (ein_tag ? " Tag" : " Tage"));
    }
}

void Zeitfuchs_Haupt_Form::kein_datum_ansagen(Herkunft herkunft)
{
    vorlesen::ansagen(this, "ablage",
                      herkunft == Herkunft::zwischenablage ? "Kein Datum in der Zwischenablage"
                                                           : "Der abgelegte Text ist kein Datum");
}

// A box of the direct entry that replaced the number typed says what it holds now.
// The sentence is filled into one pattern: words joined from short pieces in the
// code would stand cut into the machine code's operands, where the package's
// spelling check reads their fragments as words.
void Zeitfuchs_Haupt_Form::berichtigt_ansagen(const Textfeld* feld)
{
    const QString name = feld == k_t_tag ? QStringLiteral("Tag") : feld == k_t_monat ? QStringLiteral("Monat")
                                                                                    : QStringLiteral("Jahr");
    vorlesen::ansagen(this, "berichtigt",
                      std_text(QStringLiteral("%1 auf %2 berichtigt").arg(name, qt_text(feld->text_wert()))));
}

void Zeitfuchs_Haupt_Form::kopiert_ansagen()
{
    vorlesen::ansagen(this, "kopiert", z.aktuelles_datum + " kopiert");
}
