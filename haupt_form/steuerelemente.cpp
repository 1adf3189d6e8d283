// The main window's controls, placed as the layout designs them (twips,
// relative to their frame).
#include "haupt_form/zeitfuchs_haupt_form.h"

#include "bilder/bilder.h"
#include "oberflaeche/steuerelemente/ablagefeld.h"
#include "oberflaeche/steuerelemente/auswahlliste.h"
#include "oberflaeche/steuerelemente/bezeichnung.h"
#include "oberflaeche/steuerelemente/bildlaufleiste.h"
#include "oberflaeche/grundlagen/farben.h"
#include "oberflaeche/steuerelemente/linie.h"
#include "oberflaeche/grundlagen/namen.h"
#include "oberflaeche/menue_tasten/menuetasten.h"
#include "oberflaeche/steuerelemente/rahmen.h"
#include "oberflaeche/steuerelemente/rasterrahmen.h"
#include "oberflaeche/steuerelemente/rasterzelle.h"
#include "oberflaeche/steuerelemente/schaltflaeche.h"
#include "oberflaeche/grundlagen/schrift.h"
#include "oberflaeche/steuerelemente/textfeld.h"

#include <QMenuBar>
#include <QRadioButton>
#include <utility>

using A = Bezeichnung::Ausrichtung;

namespace {

// Left edges of the weekday columns, shared by the headings in k_frame2 and the day cells in
// k_frame7. Both frames start at x = 135 with the same width, so one table keeps a heading above
// its column. Monday to Friday lie 360 apart; Saturday follows Friday by 495, which sets the
// weekend off.
constexpr std::array<int, 7> spalten_x{90, 450, 810, 1170, 1530, 2025, 2385};
// A row is one 315 cell plus a gap of 45. The sixth row starts at 180 + 5 * 360 = 1980 and ends at
// 2295, inside k_frame7's height of 2400.
constexpr int zeilenabstand = 360;
constexpr int erste_zeile_y = 180;
constexpr int zellengroesse = 315;

}  // namespace

// The order matters: the frames come first because the methods below hang their controls into
// them, and the extension list, the screen reader texts and the tab order then use the finished
// pointers. The members only point at the controls; the frame or window handed to each constructor
// is the Qt parent that owns it.
void Zeitfuchs_Haupt_Form::steuerelemente_anlegen()
{
    // Qt hands a font down to children that set none of their own, so the second call keeps
    // Courier away from everything inside innen().
    setFont(schrift("Courier", 9.75));
    innen()->setFont(sans_serif());

    // The right-hand column starts at x = 4050, beyond k_Frame1's right edge at 90 + 3840 = 3930,
    // so the compact width can leave it out.
    k_Frame1 = rahmen(innen(), QStringLiteral("k_Frame1"), {90, 45, 3840, 4380});
    k_frame6 = rahmen(innen(), QStringLiteral("k_frame6"), {4050, 45, 2310, 1095});
    k_frame5 = rahmen(innen(), QStringLiteral("k_frame5"), {4050, 1170, 2325, 2190});
    k_frame4 = rahmen(innen(), QStringLiteral("k_frame4"), {4050, 3420, 2325, 990});
    k_frame3 = rahmen(innen(), QStringLiteral("k_frame3"), {90, 4950, 6285, 885});

    kalenderrahmen_anlegen();
    direkteingabe_anlegen();
    tagesabstand_anlegen();
    datumsversatz_anlegen();
    wochentagssuche_anlegen();
    knopfleiste_anlegen();
    menue_anlegen();

    // What "Mehr >>" adds: the right-hand column, its two buttons, and the
    // controls of the weekday search, whose frame shows its top edge also in
    // the compact window. Taken before the screen reader's hidden captions
    // join the frame.
    QList<QWidget*> erweiterung{k_frame6, k_frame5, k_frame4, k_c_weniger, k_c_info};
    // Works only after wochentagssuche_anlegen has filled the frame. The frame itself is not in
    // the list, just its direct children; whatever is nested deeper follows its parent.
    erweiterung += k_frame3->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    setze_erweiterung(std::move(erweiterung));
    vorlesetexte_setzen();

    // The grid and the drop fields take their places where the layout has them.
    QWidget* tabfolge[] = {k_c_ok,         k_t_tag,        k_t_monat,     k_t_jahr,      k_c_zeigen1,
                           k_l_datdiff_1,  k_l_datdiff_2,  k_t_in_vor,    k_c_zeigen2,   k_k_ausw_tag,
                           k_k_ausw_monat, k_k_ausw_wotag, k_c_zeigen3,   k_o_letztes,   k_o_nächstes,
                           k_o_vor,        k_o_in,         k_frame7,      k_c_heute,     k_sh_jahr,
                           k_sh_monat,     k_c_abbruch,    k_c_mehr,      k_c_weniger,   k_c_info};
    // Each call links one neighbouring pair, so the loop starts at 1 and 25 controls take 24
    // calls. A new control that takes the focus needs its place in the array, or it keeps the
    // position its creation gave it.
    for (std::size_t i = 1; i < std::size(tabfolge); ++i)
        setTabOrder(tabfolge[i - 1], tabfolge[i]);
}

// Fills k_l_tage and k_l_kw, which the grid's handlers and vorlesetexte_setzen index without
// checking for null, so every slot must be set here.
void Zeitfuchs_Haupt_Form::kalenderrahmen_anlegen()
{
    k_l_datum_anzeige =
        new Bezeichnung(k_Frame1, QStringLiteral("k_l_datum_anzeige"), "", {135, 180, 3555, 360}, A::mitte);
    setze_hintergrund(*k_l_datum_anzeige, farbe::cyan);
    setze_rahmen(*k_l_datum_anzeige, true);
    k_l_datum_anzeige->setFont(sans_serif(12, true));

    k_frame2 = rahmen(k_Frame1, QStringLiteral("k_frame2"), {135, 585, 3570, 510});
    k_frame2->setFont(sans_serif(8.25, true));
    const char* kopf[] = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
    for (int i = 0; i < 7; ++i) {
        // The name counts from 1 while the array counts from 0: Monday is passed as number 1 and
        // kept in k_l_wotag[0].
        auto* l = new Bezeichnung(k_frame2, nummeriert("k_l_wotag", i + 1), kopf[i],
                                  {spalten_x[i], 180, 315, 270}, A::rechts);
        // Columns 5 and 6 are Saturday and Sunday.
        if (i >= 5)
            setze_textfarbe(*l, farbe::rot);
        k_l_wotag[i] = l;
    }
    k_l_kw_titel = new Bezeichnung(k_frame2, QStringLiteral("k_l_kw_titel"), "KW", {3015, 180, 315, 270}, A::rechts);
    setze_textfarbe(*k_l_kw_titel, farbe::weiss);

    // Day cells and week numbers share one font.
    k_frame7 = new Rasterrahmen(k_Frame1, QStringLiteral("k_frame7"), {135, 1125, 3570, 2400});
    // Set on the frame, the font reaches the day cells and week numbers by inheritance.
    k_frame7->setFont(sans_serif(9.75, true));
    // 37 cells hold the longest case: a month of 31 days starting on a Sunday has versatz 8, and
    // its last day lies in cell 31 + 8 - 3 = 36.
    for (int i = 0; i < raster::zellen; ++i) {
        // Cells run row by row. Cell 31, for example, is column 31 % 7 = 3, a Thursday at x =
        // 1170, in row 31 / 7 = 4 at y = 180 + 4 * 360 = 1620.
        const Ort ort{spalten_x[i % 7], erste_zeile_y + zeilenabstand * (i / 7), zellengroesse, zellengroesse};
        auto* zelle = new Rasterzelle(k_frame7, nummeriert("k_l_tage", i), ort, i == 31 ? A::mitte : A::rechts);
        setze_rahmen(*zelle, true);
        zelle->setze_ziehsymbol(bilder::ziehsymbol);
        // The array index must stay the cell number that raster::zelle_von_tag and tag_von_zelle
        // calculate with.
        k_l_tage[i] = zelle;
    }
    // One week number per grid row, at the same height as its days. tag_vorlesen relies on this
    // when it finds the week of a cell at index / 7.
    for (int i = 0; i < raster::wochenzeilen; ++i) {
        auto* kw =
            new Rasterzelle(k_frame7, nummeriert("k_l_kw", i), {2925, erste_zeile_y + zeilenabstand * i, 465, 315},
                            A::rechts);
        setze_textfarbe(*kw, farbe::weiss);
        setze_rahmen(*kw, true);
        k_l_kw[i] = kw;
    }
    // Separates the Sunday column, which ends at 2385 + 315 = 2700, from the week numbers at 2925,
    // and runs from the top of the first row to the bottom of the last.
    new Linie(k_frame7, QStringLiteral("Line2"), 2835, 180, 2835, 2295, farbe::weiss);

    // The captions' numbers are spread over the frames, but together the methods fill 0 to 16 once
    // each. vorlesetexte_setzen picks 2 and 4 by number as labels of the drop fields, so
    // renumbering must include it.
    k_l_bez1[13] = new Bezeichnung(k_Frame1, nummeriert("k_l_bez1", 13), "<< Jahr >>", {90, 3600, 795, 315}, A::mitte);
    // Years 100 to 9999, the same span that the grid's keys keep to; a page step is five years, a
    // single step one.
    k_sh_jahr = new Bildlaufleiste(k_Frame1, QStringLiteral("k_sh_jahr"), {100, 9999, 5, 1, 100},
                                   {1080, 3600, 1770, 255});
    new Linie(k_Frame1, QStringLiteral("Linie2"), 90, 3915, 2835, 3915);
    k_l_bez1[14] =
        new Bezeichnung(k_Frame1, nummeriert("k_l_bez1", 14), "<< Monat >>", {45, 4050, 915, 255}, A::mitte);
    // Months 1 to 12, with a page step of three; the value is also what monatsnamen turns into the
    // spoken name.
    k_sh_monat = new Bildlaufleiste(k_Frame1, QStringLiteral("k_sh_monat"), {1, 12, 3, 1, 1},
                                    {1080, 4005, 1770, 255});
    k_c_heute = new Schaltflaeche(k_Frame1, QStringLiteral("k_c_heute"), "Heute", {2970, 3600, 720, 675});
}

void Zeitfuchs_Haupt_Form::direkteingabe_anlegen()
{
    k_l_bez1[16] = new Bezeichnung(k_frame6, nummeriert("k_l_bez1", 16), "Direkteingabe:", {90, 180, 2010, 240});
    new Linie(k_frame6, nummeriert("Line1", 2), 2205, 450, 90, 450);
    k_t_tag = new Textfeld(k_frame6, QStringLiteral("k_t_tag"), 2, {90, 585, 315, 315});
    k_t_monat = new Textfeld(k_frame6, QStringLiteral("k_t_monat"), 2, {450, 585, 315, 315});
    k_t_jahr = new Textfeld(k_frame6, QStringLiteral("k_t_jahr"), 4, {810, 585, 510, 315});
    // Buttons are made without a handler; ereignisse_verbinden connects them later. Just the menu
    // entries receive theirs on creation.
    k_c_zeigen1 = new Schaltflaeche(k_frame6, QStringLiteral("k_c_zeigen1"), "Zeigen", {1440, 585, 750, 390});
}

void Zeitfuchs_Haupt_Form::tagesabstand_anlegen()
{
    // Returns the pointer with its own type, so one helper serves both the drop fields and the
    // plain result label.
    const auto gelb_umrandet = [](auto* feld) {
        setze_hintergrund(*feld, farbe::hellgelb);
        setze_rahmen(*feld, true);
        return feld;
    };
    const auto ablagefeld = [this, gelb_umrandet](const char* name, const Ort& ort) {
        return gelb_umrandet(new Ablagefeld(k_frame5, QLatin1String(name), "hier ablegen", ort));
    };
    k_l_bez1[15] =
        new Bezeichnung(k_frame5, nummeriert("k_l_bez1", 15), "Anzahl der Tage zwischen", {135, 225, 2010, 240});
    new Linie(k_frame5, nummeriert("Line1", 1), 2205, 495, 90, 495);
    k_l_bez1[2] = new Bezeichnung(k_frame5, nummeriert("k_l_bez1", 2), "Datum1:", {135, 675, 660, 240});
    // The starting text is no date, so datum_eintragen calculates no difference until both fields
    // have been filled.
    k_l_datdiff_1 = ablagefeld("k_l_datdiff_1", {945, 630, 1230, 300});
    k_l_bez1[3] = new Bezeichnung(k_frame5, nummeriert("k_l_bez1", 3), "und", {135, 990, 315, 195});
    k_l_bez1[4] = new Bezeichnung(k_frame5, nummeriert("k_l_bez1", 4), "Datum2:", {135, 1350, 660, 240});
    k_l_datdiff_2 = ablagefeld("k_l_datdiff_2", {945, 1260, 1230, 300});
    new Linie(k_frame5, nummeriert("Line1", 0), 2205, 1665, 90, 1665);
    k_l_bez1[0] = new Bezeichnung(k_frame5, nummeriert("k_l_bez1", 0), "beträgt:", {135, 1800, 660, 240});
    // Starts empty, which ablage_ansagen takes as a sign that there is no difference to announce
    // yet.
    k_l_datdiff =
        gelb_umrandet(new Bezeichnung(k_frame5, QStringLiteral("k_l_datdiff"), "", {945, 1755, 750, 285}, A::mitte));
    k_l_bez1[1] = new Bezeichnung(k_frame5, nummeriert("k_l_bez1", 1), "Tage", {1710, 1800, 435, 240}, A::rechts);
}

void Zeitfuchs_Haupt_Form::datumsversatz_anlegen()
{
    k_l_bez1[5] = new Bezeichnung(k_frame4, nummeriert("k_l_bez1", 5), "Datum in", {90, 225, 795, 240});
    // Radio buttons with the same parent exclude each other in Qt, so k_o_in and k_o_vor form one
    // group, apart from the pair in k_frame3. They have no text of their own; vorlesetexte_setzen
    // names them for screen readers.
    k_o_in = platziert(new QRadioButton(k_frame4), QStringLiteral("k_o_in"), {855, 225, 195, 195});
    k_l_bez1[6] = new Bezeichnung(k_frame4, nummeriert("k_l_bez1", 6), "oder vor", {1215, 225, 675, 255});
    k_o_vor = platziert(new QRadioButton(k_frame4), QStringLiteral("k_o_vor"), {1935, 225, 195, 195});
    k_t_in_vor = new Textfeld(k_frame4, QStringLiteral("k_t_in_vor"), 6, {90, 540, 675, 315});
    k_l_bez1[7] = new Bezeichnung(k_frame4, nummeriert("k_l_bez1", 7), "Tagen", {855, 585, 600, 255});
    k_c_zeigen2 = new Schaltflaeche(k_frame4, QStringLiteral("k_c_zeigen2"), "Zeigen", {1485, 540, 720, 360});
}

void Zeitfuchs_Haupt_Form::wochentagssuche_anlegen()
{
    k_l_bez1[8] = new Bezeichnung(k_frame3, nummeriert("k_l_bez1", 8), "nächstes", {135, 180, 765, 195});
    // The box is 195 twips wide, 13 pixels at 96 dpi, so the label beside it carries the visible
    // words, and vorlesetexte_setzen gives the spoken name.
    k_o_nächstes = platziert(new QRadioButton(QStringLiteral("Option1"), k_frame3), QStringLiteral("k_o_nächstes"), {990, 180, 195, 195});
    k_l_bez1[9] = new Bezeichnung(k_frame3, nummeriert("k_l_bez1", 9), "oder letztes", {1395, 195, 960, 195});
    k_o_letztes = platziert(new QRadioButton(QStringLiteral("Option1"), k_frame3), QStringLiteral("k_o_letztes"), {2565, 180, 195, 195});
    k_l_bez1[10] =
        new Bezeichnung(k_frame3, nummeriert("k_l_bez1", 10), "Datum, an dem der", {3060, 180, 1440, 195});
    // The three lists are created without entries; suchlisten_fuellen adds them when the window
    // loads.
    k_k_ausw_tag = new Auswahlliste(k_frame3, QStringLiteral("k_k_ausw_tag"), {135, 480, 660, 315});
    k_k_ausw_monat = new Auswahlliste(k_frame3, QStringLiteral("k_k_ausw_monat"), {990, 480, 1410, 315});
    k_l_bez1[11] = new Bezeichnung(k_frame3, nummeriert("k_l_bez1", 11), "ein", {2520, 570, 285, 195});
    k_k_ausw_wotag = new Auswahlliste(k_frame3, QStringLiteral("k_k_ausw_wotag"), {3015, 480, 1680, 315});
    k_l_bez1[12] = new Bezeichnung(k_frame3, nummeriert("k_l_bez1", 12), "ist/war", {4770, 540, 480, 255});
    k_c_zeigen3 = new Schaltflaeche(k_frame3, QStringLiteral("k_c_zeigen3"), "Zeigen", {5445, 450, 720, 360});
}

// These buttons sit directly in innen(), not in a frame. k_c_weniger and k_c_info lie in the
// right-hand column, which is why the extension list has to name them singly.
void Zeitfuchs_Haupt_Form::knopfleiste_anlegen()
{
    k_c_abbruch = new Schaltflaeche(innen(), QStringLiteral("k_c_abbruch"), "Ende", {90, 4545, 870, 375});
    k_c_ok = new Schaltflaeche(innen(), QStringLiteral("k_c_ok"), "Datum in Zwischenablage", {990, 4545, 2040, 375});
    k_c_mehr = new Schaltflaeche(innen(), QStringLiteral("k_c_mehr"), "Mehr >>", {3060, 4545, 870, 375});
    k_c_weniger = new Schaltflaeche(innen(), QStringLiteral("k_c_weniger"), "<< Weniger", {4050, 4545, 1275, 375});
    k_c_info = new Schaltflaeche(innen(), QStringLiteral("k_c_info"), "Info", {5400, 4545, 960, 375});
    setze_standardknopf(k_c_ok);
    setze_abbruchknopf(k_c_abbruch);
}

void Zeitfuchs_Haupt_Form::menue_anlegen()
{
    // The narrow compact window must still show all three titles on the bar.
    menuBar()->setFont(sans_serif());
    auto* menues = new Menuetasten(this);
    // Must come before mnu_ende, which is entered into this menu; the other two entries stand
    // directly on the bar.
    mnu_datei = menues->menue(QStringLiteral("mnu_datei"), "Datei");
    // The menu items do what the buttons "Ende" and "Info" do.
    mnu_ende = menues->eintrag(mnu_datei, QStringLiteral("mnu_ende"), "Beenden", [this] { k_c_abbruch_Click(); });
    mnu_info = menues->leisteneintrag(QStringLiteral("mnu_info"), "Info und Kontakt", [this] { k_c_info_Click(); });
    mnu_produkte =
        menues->leisteneintrag(QStringLiteral("mnu_produkte"), "weitere Produkte", [this] { mnu_produkte_Click(); });
}
