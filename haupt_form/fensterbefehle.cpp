// Window size, ending the program, and the information windows.
#include "haupt_form/zeitfuchs_haupt_form.h"

#include "info_fenster/zeitfuchs_info_form.h"
#include "info_fenster/zeitfuchs_produkte_form.h"
#include "oberflaeche/grundlagen/dienste.h"
#include "oberflaeche/steuerelemente/schaltflaeche.h"

void Zeitfuchs_Haupt_Form::k_c_mehr_Click()
{
    fehler_melden_bewacht([this] {
        setze_aussengroesse(erweitert);
        // The button stays hidden while the window is large; k_c_weniger_Click brings it back
        // along with the compact size, the same pair of settings Form_Load starts with.
        k_c_mehr->setVisible(false);
    });
}

void Zeitfuchs_Haupt_Form::k_c_weniger_Click()
{
    fehler_melden_bewacht([this] {
        setze_aussengroesse(kompakt);
        k_c_mehr->setVisible(true);
    });
}

void Zeitfuchs_Haupt_Form::k_c_abbruch_Click()
{
    fehler_melden_bewacht([] { dienste().beenden(); });
}

void Zeitfuchs_Haupt_Form::k_c_info_Click()
{
    fehler_melden_bewacht([this] { modal_oeffnen<Zeitfuchs_Info_Form>(*this); });
}

// Reached from its title on the menu bar; ereignisse_verbinden ties no button to it.
void Zeitfuchs_Haupt_Form::mnu_produkte_Click()
{
    fehler_melden_bewacht([this] { modal_oeffnen<Zeitfuchs_Produkte_Form>(*this); });
}
