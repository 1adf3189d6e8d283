// Which handler each control's events run. The menu items are connected
// where the menu is made, in steuerelemente.cpp.
#include "haupt_form/zeitfuchs_haupt_form.h"

#include "oberflaeche/steuerelemente/ablagefeld.h"
#include "oberflaeche/steuerelemente/bezeichnung.h"
#include "oberflaeche/steuerelemente/bildlaufleiste.h"
#include "oberflaeche/grundlagen/dienste.h"
#include "oberflaeche/grundlagen/ereignis.h"
#include "oberflaeche/steuerelemente/rasterzelle.h"
#include "oberflaeche/steuerelemente/schaltflaeche.h"
#include "oberflaeche/steuerelemente/textfeld.h"

// Ties the signals of the window's controls to the form's handler methods, mostly through small
// lambdas that call one handler each. The constructor runs it after `steuerelemente_anlegen`,
// which must have made the controls, and before `Form_Load`, which counts on the year bar's signal
// to lay out the first month. The handlers share the state in `z`, so a signal carries at most a
// cell index, a field, a step or a text.
void Zeitfuchs_Haupt_Form::ereignisse_verbinden()
{
    bei_signal(this, &Fenster::aktiviert, [this] { monat_aufbauen(); });

    // These signals also come when the program itself sets a bar to a new value, and
    // `monat_aufbauen` needs that to empty the grid before a new month. Setting the value a bar
    // already has raises nothing.
    bei_signal(k_sh_jahr, &QScrollBar::valueChanged, [this] { k_sh_jahr_Change(); });
    bei_signal(k_sh_monat, &QScrollBar::valueChanged, [this] { k_sh_monat_Change(); });

    // With 31.05.2001 as the current date, a 13 in the month box is replaced by 5, and a 0 in the
    // year box by 2001.
    bei_signal(k_t_tag, &Textfeld::geaendert, [this] { k_t_tag_Change(); });
    bei_signal(k_t_monat, &Textfeld::geaendert, [this] { k_t_monat_Change(); });
    bei_signal(k_t_jahr, &Textfeld::geaendert, [this] { k_t_jahr_Change(); });
    for (Textfeld* feld : {k_t_tag, k_t_monat, k_t_jahr}) {
        // The box's limit covers its whole text, so the first key replaces it.
        const auto alles_markieren = [feld] { feld->markiere(0, feld->hoechstlaenge()); };
        bei_signal(feld, &Textfeld::fokus_erhalten, alles_markieren);
        // A click in a box that already has the focus brings no new focus signal, so the click
        // selects the text too.
        bei_signal(feld, &Textfeld::geklickt, alles_markieren);
    }
    bei_signal(k_c_zeigen1, &QPushButton::clicked, [this] { k_c_zeigen1_Click(); });
    bei_signal(k_c_heute, &QPushButton::clicked, [this] { k_c_heute_Click(); });

    for (int i = 0; i < raster::zellen; ++i) {
        // The index is captured by value, because the loop variable is gone by the time a cell is
        // pressed.
        bei_signal(k_l_tage[i], &Rasterzelle::gedrueckt, [this, i] { k_l_tage_MouseDown(i); });
        bei_signal(k_l_tage[i], &Rasterzelle::doppelgeklickt, [this, i] { k_l_tage_DblClick(i); });
    }
    bei_signal(k_c_ok, &QPushButton::clicked, [this] { k_c_ok_Click(); });
    bei_signal(k_l_datdiff_1, &Bezeichnung::abgelegt, [this] { k_l_datdiff_1_DragDrop(); });
    bei_signal(k_l_datdiff_2, &Bezeichnung::abgelegt, [this] { k_l_datdiff_2_DragDrop(); });
    for (Ablagefeld* feld : {k_l_datdiff_1, k_l_datdiff_2}) {
        bei_signal(feld, &Ablagefeld::leertaste, [this, feld] { ablagefeld_leertaste(feld); });
        // The clipboard is read when the paste happens, not when the signal is connected.
        bei_signal(feld, &Ablagefeld::eingefuegt,
                   [this, feld] { ablagefeld_text(feld, dienste().zwischenablage_text(), Herkunft::zwischenablage); });
        bei_signal(feld, &Ablagefeld::text_abgelegt,
                   [this, feld](const std::string& text) { ablagefeld_text(feld, text, Herkunft::abgelegt); });
    }
    bei_signal(k_frame7, &Rasterrahmen::schritt, [this](Rasterrahmen::Schritt schritt) { k_frame7_KeyDown(schritt); });
    bei_signal(k_frame7, &Rasterrahmen::kopieren, [this] { k_c_ok_Click(); });

    bei_signal(k_c_zeigen2, &QPushButton::clicked, [this] { k_c_zeigen2_Click(); });
    bei_signal(k_c_zeigen3, &QPushButton::clicked, [this] { k_c_zeigen3_Click(); });

    bei_signal(k_c_mehr, &QPushButton::clicked, [this] { k_c_mehr_Click(); });
    bei_signal(k_c_weniger, &QPushButton::clicked, [this] { k_c_weniger_Click(); });
    bei_signal(k_c_abbruch, &QPushButton::clicked, [this] { k_c_abbruch_Click(); });
    bei_signal(k_c_info, &QPushButton::clicked, [this] { k_c_info_Click(); });
}
