// Which handler each control's events run. The menu items are connected
// where the menu is made, in steuerelemente.cpp.
#include "haupt_form/zeitfuchs_haupt_form.h"

#include "oberflaeche/steuerelemente/ablagefeld.h"
#include "oberflaeche/steuerelemente/bezeichnung.h"
#include "oberflaeche/steuerelemente/bildlaufleiste.h"
#include "oberflaeche/grundlagen/dienste.h"
#include "oberflaeche/steuerelemente/rasterzelle.h"
#include "oberflaeche/steuerelemente/schaltflaeche.h"
#include "oberflaeche/steuerelemente/textfeld.h"

void Zeitfuchs_Haupt_Form::ereignisse_verbinden()
{
    beim_aktivieren([this] { monat_aufbauen(); });

    k_sh_jahr->bei_aenderung([this] { k_sh_jahr_Change(); });
    k_sh_monat->bei_aenderung([this] { k_sh_monat_Change(); });

    k_t_tag->bei_aenderung([this] { k_t_tag_Change(); });
    k_t_monat->bei_aenderung([this] { k_t_monat_Change(); });
    k_t_jahr->bei_aenderung([this] { k_t_jahr_Change(); });
    for (Textfeld* feld : {k_t_tag, k_t_monat, k_t_jahr}) {
        // The box's limit covers its whole text, so the first key replaces it.
        const auto alles_markieren = [feld] { feld->markiere(0, feld->hoechstlaenge()); };
        feld->beim_fokus(alles_markieren);
        feld->beim_klicken(alles_markieren);
    }
    k_c_zeigen1->beim_klicken([this] { k_c_zeigen1_Click(); });
    k_c_heute->beim_klicken([this] { k_c_heute_Click(); });

    for (int i = 0; i < raster::zellen; ++i) {
        k_l_tage[i]->beim_druecken([this, i] { k_l_tage_MouseDown(i); });
        k_l_tage[i]->beim_doppelklick([this, i] { k_l_tage_DblClick(i); });
    }
    k_c_ok->beim_klicken([this] { k_c_ok_Click(); });
    k_l_datdiff_1->beim_ablegen([this] { k_l_datdiff_1_DragDrop(); });
    k_l_datdiff_2->beim_ablegen([this] { k_l_datdiff_2_DragDrop(); });
    for (Ablagefeld* feld : {k_l_datdiff_1, k_l_datdiff_2}) {
        feld->bei_leertaste([this, feld] { ablagefeld_leertaste(feld); });
        feld->beim_einfuegen(
            [this, feld] { ablagefeld_text(feld, dienste().zwischenablage_text(), Herkunft::zwischenablage); });
        feld->beim_text_ablegen(
            [this, feld](const std::string& text) { ablagefeld_text(feld, text, Herkunft::abgelegt); });
    }
    k_frame7->beim_schritt([this](Rasterrahmen::Schritt schritt) { k_frame7_KeyDown(schritt); });
    k_frame7->beim_kopieren([this] { k_c_ok_Click(); });

    k_c_zeigen2->beim_klicken([this] { k_c_zeigen2_Click(); });
    k_c_zeigen3->beim_klicken([this] { k_c_zeigen3_Click(); });

    k_c_mehr->beim_klicken([this] { k_c_mehr_Click(); });
    k_c_weniger->beim_klicken([this] { k_c_weniger_Click(); });
    k_c_abbruch->beim_klicken([this] { k_c_abbruch_Click(); });
    k_c_info->beim_klicken([this] { k_c_info_Click(); });
}
