/*
 * Shows the maker's name, postal address, telephone and fax at absolute places, with two links and
 * an OK button. The constructor creates the controls before connecting their signals, because the
 * member pointers are null until steuerelemente_anlegen has run. A click on a link goes through
 * bewacht to Zeitfuchs_Modul::shell_oeffnen, which leaves the opening to the desktop; OK ends the
 * dialog.
 */
#include "info_fenster/zeitfuchs_info_form.h"

#include "bilder/bilder.h"
#include "info_fenster/hersteller.h"
#include "oberflaeche/steuerelemente/verweis.h"
#include "info_fenster/zeitfuchs_modul.h"
#include "oberflaeche/steuerelemente/bezeichnung.h"
#include "oberflaeche/grundlagen/farben.h"
#include "oberflaeche/grundlagen/ereignis.h"
#include "oberflaeche/steuerelemente/linie.h"
#include "oberflaeche/grundlagen/namen.h"
#include "oberflaeche/steuerelemente/rahmen.h"
#include "oberflaeche/steuerelemente/schaltflaeche.h"
#include "oberflaeche/grundlagen/schrift.h"

#include <QLabel>
#include <string>

Zeitfuchs_Info_Form::Zeitfuchs_Info_Form(QWidget* eigentuemer)
    : Dialog(eigentuemer, QStringLiteral("Zeitfuchs_Info_Form"), "Info zum Programm", {5820, 6750})
{
    steuerelemente_anlegen();

    bei_signal(Info_c_ok, &QPushButton::clicked, [this] { Info_c_ok_Click(); });
    bei_signal(i_l_email, &Bezeichnung::geklickt, [this] { i_l_email_Click(); });
    bei_signal(i_l_homepage, &Bezeichnung::geklickt, [this] { i_l_homepage_Click(); });
}

void Zeitfuchs_Info_Form::steuerelemente_anlegen()
{
    auto* Frame1 = rahmen(this, QStringLiteral("Frame1"), {45, 45, 5730, 6675});
    // The labels' size; the button keeps the window's smaller one.
    Frame1->setFont(sans_serif(9.75));
    // The index serves the object name alone, so the numbers may have gaps and need not follow the
    // reading order (10, 11, 0, 1 ...). No pointer is kept, since Frame1 as parent deletes the
    // label.
    const auto Label1 = [Frame1](int index, std::string_view text, const Ort& ort) {
        new Bezeichnung(Frame1, nummeriert("Label1", index), text, ort);
    };
    // Every rule runs across the whole frame.
    const auto Line1 = [Frame1](int index, int y) { new Linie(Frame1, nummeriert("Line1", index), 5355, y, 360, y); };

    auto* Label2 = new Bezeichnung(Frame1, QStringLiteral("Label2"), "Zeitfuchs", {495, 315, 4695, 420},
                                   Bezeichnung::Ausrichtung::mitte);
    setze_textfarbe(*Label2, farbe::lila);
    Label2->setFont(schrift("Times New Roman", 15.75, true, true));
    Line1(0, 855);

    Label1(10, hersteller::kurzname, {675, 1125, 1230, 285});
    const QPixmap logo = bilder::logo();
    auto* Picture1 = platziert(new QLabel(Frame1), QStringLiteral("Picture1"), {3690, 990, 1575, 870});
    Picture1->setPixmap(logo);
    // The picture's own size replaces the 1575 by 870 given above; of that place the position
    // 3690, 990 remains.
    Picture1->resize(logo.size());
    Label1(11, hersteller::name, {675, 1575, 2490, 285});
    Line1(3, 2025);

    Label1(0, hersteller::ansprechpartner, {675, 2250, 2085, 285});
    Label1(1, hersteller::strasse, {675, 2610, 2085, 285});
    Label1(2, hersteller::plz_ort, {675, 2970, 2085, 285});
    Line1(4, 3375);

    Label1(3, hersteller::telefon, {675, 3600, 3885, 285});
    Label1(5, hersteller::fax, {675, 4005, 2580, 285});
    Label1(4, "E-Mail:", {675, 4545, 735, 330});
    i_l_email =
        new Verweis(Frame1, QStringLiteral("i_l_email"), hersteller::email, {1575, 4545, 2175, 330}, bilder::briefzeiger());
    Label1(8, "Internet:", {675, 4995, 915, 330});
    i_l_homepage = new Verweis(Frame1, QStringLiteral("i_l_homepage"), hersteller::homepage_name, {1575, 4995, 1995, 330},
                           bilder::handzeiger());
    Line1(1, 5445);
    Line1(2, 6120);

    Info_c_ok = new Schaltflaeche(Frame1, QStringLiteral("Info_c_ok"), "OK", {2250, 6255, 1185, 330});
    Info_c_ok->setFont(sans_serif());
    // OK has the focus as the window opens; the links follow it.
    Info_c_ok->setFocus();
    // Each call puts its second widget right behind its first, so the pairs are chained from front
    // to back.
    setTabOrder(Info_c_ok, i_l_email);
    setTabOrder(i_l_email, i_l_homepage);
}

void Zeitfuchs_Info_Form::Info_c_ok_Click()
{
    accept();
}

void Zeitfuchs_Info_Form::i_l_email_Click()
{
    // The link shows the bare address; the mailto: scheme added here lets the desktop pick a mail
    // program. The joined string is a temporary that lives until shell_oeffnen returns, so the
    // string_view onto it stays valid.
    bewacht(Zeitfuchs_Modul::fehlertext,
            [this] { Zeitfuchs_Modul::shell_oeffnen(*this, "mailto:" + std::string(hersteller::email)); });
}

void Zeitfuchs_Info_Form::i_l_homepage_Click()
{
    // Opens the full address with its scheme, not the shorter homepage_name that the link shows.
    bewacht(Zeitfuchs_Modul::fehlertext, [this] { Zeitfuchs_Modul::shell_oeffnen(*this, hersteller::homepage); });
}
