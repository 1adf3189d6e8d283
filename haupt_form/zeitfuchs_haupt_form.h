#pragma once

#include "haupt_form/raster.h"
#include "haupt_form/zustand.h"
#include "datum/datumstext.h"
#include "oberflaeche/fenster/fenster.h"
#include "oberflaeche/grundlagen/ereignis.h"
#include "oberflaeche/steuerelemente/rasterrahmen.h"

#include <array>
#include <string>

class Ablagefeld;
class Auswahlliste;
class Bezeichnung;
class Bildlaufleiste;
class Linie;
class Rasterzelle;
class Schaltflaeche;
class Textfeld;
class QAction;
class QFrame;
class QMenu;
class QRadioButton;

// The calendar window: one month as a grid with week numbers and headline,
// and around it the tools that move the current date.
//
// The members are grouped by the file in haupt_form/ that holds them; the
// handlers keep the names of the events they answer (k_<control>_<event>).
// The focus frame is drawn by oberflaeche/fenster/fokusstil.cpp and by the
// controls that paint themselves; doku/entwickeln.md maps the layers below.
class Zeitfuchs_Haupt_Form : public Fenster {
public:
    // laden.cpp: creating the window runs its Load event.
    Zeitfuchs_Haupt_Form();

    const Zustand& zustand() const { return z; }

    // monatsraster.cpp: Activate lays out the month of the current date and
    // highlights its day.
    void monat_aufbauen();

private:
    // laden.cpp: the Load event, which fills the entry fields and the search
    // lists and opens the window compact.
    void Form_Load();
    void suchlisten_fuellen();

    // steuerelemente.cpp: the controls and the menu, placed as the layout
    // designs them; the menu items are connected where they are made.
    void steuerelemente_anlegen();
    void kalenderrahmen_anlegen();
    void direkteingabe_anlegen();
    void tagesabstand_anlegen();
    void datumsversatz_anlegen();
    void wochentagssuche_anlegen();
    void knopfleiste_anlegen();
    void menue_anlegen();
    // ereignisse.cpp: which handler each control's events run.
    void ereignisse_verbinden();

    // meldungen.cpp: telling the user. A message box with `meldung`, and the
    // guard that reports a failed handler's error with its number.
    void meldung_zeigen();
    void fehler_melden_bewacht(const Handler& schritte);

    // monatsraster.cpp: the month in the grid and the highlighted day.
    // Returns the month-length probe's last text.
    [[nodiscard]] std::string monat_auslegen(const std::string& tag_im_monat);
    void markieren(int zelle);
    void markierung_aufheben();

    // datum_anzeigen.cpp: the headline and the week numbers.
    void datum_anzeigen();

    // blaettern.cpp: year and month scrolling share their steps; only the
    // target differs.
    void k_sh_jahr_Change();
    void k_sh_monat_Change();
    template <class Ziel>
    void blaettern(Ziel ziel_bauen);

    // direkteingabe.cpp: a date typed as day, month and year, and "Heute".
    void k_t_tag_Change();
    void k_t_monat_Change();
    void k_t_jahr_Change();
    template <class Grenze>
    void eingabe_normalisieren(Textfeld* feld, Grenze ueberschritten, int (*ersatz)(DatumsAngabe));
    void k_c_zeigen1_Click();
    void k_c_heute_Click();

    // tagesauswahl.cpp: pressing a day, copying the current date ("OK"), and
    // the days between two dates dropped on the drop fields. Enter copies
    // too: k_c_ok is the window's default button (knopfleiste_anlegen).
    void k_l_tage_MouseDown(int index);
    void k_l_tage_DblClick(int index);
    void k_c_ok_Click();
    void k_l_datdiff_1_DragDrop();
    void k_l_datdiff_2_DragDrop();
    void abgelegt(Bezeichnung* feld);
    void datum_eintragen(Bezeichnung* feld, const std::string& datum);

    // rastertasten.cpp: the keyboard's and the wheel's ways through the grid.
    void k_frame7_KeyDown(Rasterrahmen::Schritt schritt);
    void tag_ansteuern(const Datum& ziel);
    void aktuelle_zelle_melden();

    // ablagetasten.cpp: the drop fields by keyboard and from other programs.
    // A text comes from the clipboard or is dropped.
    enum class Herkunft { zwischenablage, abgelegt };
    void ablagefeld_leertaste(Ablagefeld* feld);
    void ablagefeld_text(Ablagefeld* feld, std::string text, Herkunft herkunft);

    // datumsversatz.cpp: the date a number of days after or before; the
    // message for a failed step comes from versatzmeldung.h.
    void k_c_zeigen2_Click();

    // wochentagssuche.cpp: the next or last date on which a day of a month
    // falls on a weekday.
    void k_c_zeigen3_Click();
    void wochentag_suchen();

    // fensterbefehle.cpp: "Mehr >>", "<< Weniger", "Ende" (also the menu
    // item "Beenden"), and the information windows.
    void k_c_mehr_Click();
    void k_c_weniger_Click();
    void k_c_abbruch_Click();
    void k_c_info_Click();
    void mnu_produkte_Click();

    // vorlesen.cpp: what a screen reader hears: names, keys, and the results
    // as they appear. The results go through vorlesen::ansagen to
    // oberflaeche/vorlesen/qt_versionen.cpp, which sends them on Qt 6.4 and
    // 6.8; the bars' values are read out in oberflaeche/vorlesen/zugaenge.cpp.
    void vorlesetexte_setzen();
    void tasten_erklaeren();
    QString tag_vorlesen(const QWidget* zelle) const;
    void datum_ansagen();
    void ungueltig_ansagen();
    void ablage_ansagen(const Bezeichnung* feld);
    void kein_datum_ansagen(Herkunft herkunft);
    void berichtigt_ansagen(const Textfeld* feld);
    void kopiert_ansagen();

    // Outer sizes, border, caption and menu bar included.
    static constexpr Groesse kompakt{4100, 5650};
    static constexpr Groesse erweitert{6525, 6550};

    Zustand z;

    QFrame* k_Frame1 = nullptr;
    QFrame* k_frame2 = nullptr;
    QFrame* k_frame3 = nullptr;
    QFrame* k_frame4 = nullptr;
    QFrame* k_frame5 = nullptr;
    QFrame* k_frame6 = nullptr;
    Rasterrahmen* k_frame7 = nullptr;

    Bezeichnung* k_l_datum_anzeige = nullptr;
    std::array<Bezeichnung*, 7> k_l_wotag{};
    Bezeichnung* k_l_kw_titel = nullptr;
    std::array<Rasterzelle*, raster::zellen> k_l_tage{};
    std::array<Rasterzelle*, raster::wochenzeilen> k_l_kw{};
    std::array<Bezeichnung*, 17> k_l_bez1{};
    Bildlaufleiste* k_sh_jahr = nullptr;
    Bildlaufleiste* k_sh_monat = nullptr;
    Schaltflaeche* k_c_heute = nullptr;

    Textfeld* k_t_tag = nullptr;
    Textfeld* k_t_monat = nullptr;
    Textfeld* k_t_jahr = nullptr;
    Schaltflaeche* k_c_zeigen1 = nullptr;

    Ablagefeld* k_l_datdiff_1 = nullptr;
    Ablagefeld* k_l_datdiff_2 = nullptr;
    Bezeichnung* k_l_datdiff = nullptr;

    QRadioButton* k_o_in = nullptr;
    QRadioButton* k_o_vor = nullptr;
    Textfeld* k_t_in_vor = nullptr;
    Schaltflaeche* k_c_zeigen2 = nullptr;

    QRadioButton* k_o_nächstes = nullptr;
    QRadioButton* k_o_letztes = nullptr;
    Auswahlliste* k_k_ausw_tag = nullptr;
    Auswahlliste* k_k_ausw_monat = nullptr;
    Auswahlliste* k_k_ausw_wotag = nullptr;
    Schaltflaeche* k_c_zeigen3 = nullptr;

    Schaltflaeche* k_c_abbruch = nullptr;
    Schaltflaeche* k_c_ok = nullptr;
    Schaltflaeche* k_c_mehr = nullptr;
    Schaltflaeche* k_c_weniger = nullptr;
    Schaltflaeche* k_c_info = nullptr;

    QMenu* mnu_datei = nullptr;
    QAction* mnu_ende = nullptr;
    QAction* mnu_info = nullptr;
    QAction* mnu_produkte = nullptr;
};
