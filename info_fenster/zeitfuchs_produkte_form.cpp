/*
 * Lists three further programs, each with a title, a download link and a description box, below a
 * sentence that contains a link to the home page. The constructor creates the controls, connects
 * their signals and then fills the description boxes; the last two steps use pointers that the
 * first one sets. One index from 0 to 2 ties together a program's data, its places, its link and
 * its box. Clicked links hand their address to the desktop through Zeitfuchs_Modul::shell_oeffnen,
 * so nothing is downloaded here.
 */
#include "info_fenster/zeitfuchs_produkte_form.h"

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
#include "oberflaeche/grundlagen/text.h"
#include "oberflaeche/steuerelemente/textbereich.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace {

// The places of one program's controls inside Frame1. The table below fills the fields by
// position, so their order matters. From the second block to the third the title moves down by
// 1620, but the link and the description by 1575.
struct Programmplaetze {
    Ort titel;
    Ort herunterladen;
    Ort beschreibung;
};

// The layout's blocks are not evenly spaced, so each has its own places.
constexpr std::array<Programmplaetze, 3> plaetze{{
    {{135, 1080, 2355, 375}, {7380, 1125, 1680, 285}, {135, 1485, 8925, 1050}},
    {{135, 2700, 2760, 375}, {7380, 2745, 1680, 285}, {135, 3105, 8925, 1050}},
    {{135, 4320, 2760, 375}, {7380, 4320, 1680, 285}, {135, 4680, 8925, 1050}},
}};

// Joins the pieces end to end and adds no blank of its own, so the spacing rests on the blank that
// leads each follow-on piece. An empty list gives an empty text.
QString verbunden(std::initializer_list<std::u16string_view> stuecke)
{
    QString text;
    for (std::u16string_view stueck : stuecke)
        text += QStringView(stueck);
    return text;
}

}  // namespace

Zeitfuchs_Produkte_Form::Zeitfuchs_Produkte_Form(QWidget* eigentuemer)
    : Dialog(eigentuemer,
             QStringLiteral("Zeitfuchs_Produkte_Form"),
             "Weitere " + std::string(hersteller::kurzname) + " Produkte",
             {9300, 6450})
{
    steuerelemente_anlegen();
    ereignisse_verbinden();
    Form_Load();
}

void Zeitfuchs_Produkte_Form::steuerelemente_anlegen()
{
    auto* Frame1 = rahmen(this, QStringLiteral("Frame1"), {45, 0, 9195, 6405});
    Frame1->setFont(sans_serif(9.75));
    const auto Label1 = [Frame1](int index, std::string_view text, const Ort& ort) {
        new Bezeichnung(Frame1, nummeriert("Label1", index), text, ort);
    };

    // Two labels with the link between them read as one sentence, whose last word is hyphenated by
    // hand into the label below. The boxes meet with an overlap of 15: the first ends at 135 +
    // 2130 = 2265 and the link starts at 2250. A longer text here needs new places for its
    // neighbours.
    Label1(11, "Auf meiner Homepage", {135, 225, 2130, 285});
    i_l_homepage = new Verweis(Frame1, QStringLiteral("i_l_homepage"), hersteller::homepage_name, {2250, 225, 1995, 330},
                           bilder::handzeiger());
    Label1(0, "biete ich weitere Programme zum kostenlosen Down-", {4230, 225, 4875, 285});
    Label1(5, "load an. Dort sind auch umfangreiche Bildschirmfotos verfügbar.", {135, 585, 8025, 285});
    new Linie(Frame1, nummeriert("Line1", 0), 9090, 945, 90, 945);

    // The arrays count from 0, the names of links and boxes from 1: i = 0 creates p_l_produkt1down
    // and i_t_produkt1, while its title keeps index 0. A further program needs a larger anzahl
    // together with new entries in programme and plaetze, as operator[] checks no bounds.
    for (std::size_t i = 0; i < anzahl; ++i) {
        const int nummer = static_cast<int>(i) + 1;
        const hersteller::Programm& programm = hersteller::programme[i];

        auto* titel =
            new Bezeichnung(Frame1, nummeriert("Label2", static_cast<int>(i)), programm.titel, plaetze[i].titel);
        setze_textfarbe(*titel, farbe::lila);
        titel->setFont(schrift("Times New Roman", 14.25, true, true));

        // Aligned right, the text ends flush with the description: 7380 + 1680 and 135 + 8925 both
        // give 9060.
        auto* link = new Verweis(Frame1, QStringLiteral("p_l_produkt%1down").arg(nummer), "jetzt downloaden",
                             plaetze[i].herunterladen, bilder::handzeiger(), Bezeichnung::Ausrichtung::rechts);
        // The three links carry the same text, so the tooltip tells which program is meant.
        link->setToolTip(qt_text(programm.titel) + QStringLiteral(" downloaden"));
        p_l_produktdown[i] = link;

        i_t_produkt[i] = new Textbereich(Frame1, QStringLiteral("i_t_produkt%1").arg(nummer), plaetze[i].beschreibung);
        // A screen reader names the description box after the title above it.
        titel->setBuddy(i_t_produkt[i]);
    }

    new Linie(Frame1, nummeriert("Line1", 1), 9045, 5850, 135, 5850);
    Info_c_ok = new Schaltflaeche(Frame1, QStringLiteral("Info_c_ok"), "OK", {3960, 5940, 1365, 375});
    Info_c_ok->setFont(sans_serif(9.75, true));
    // Tab follows the reading order: from OK to the home page, then each
    // product's link and its description, and round to OK again.
    std::vector<QWidget*> folge{Info_c_ok, i_l_homepage};
    // Adds two widgets per program, which makes 2 + 3 * 2 = 8 in all and seven neighbouring pairs
    // for the loop below. That loop starts at 1 because it looks back at folge[i - 1].
    for (std::size_t i = 0; i < anzahl; ++i)
        folge.insert(folge.end(), {p_l_produktdown[i], i_t_produkt[i]});
    for (std::size_t i = 1; i < folge.size(); ++i)
        setTabOrder(folge[i - 1], folge[i]);
}

void Zeitfuchs_Produkte_Form::ereignisse_verbinden()
{
    bei_signal(Info_c_ok, &QPushButton::clicked, [this] { Info_c_ok_Click(); });
    bei_signal(i_l_homepage, &Bezeichnung::geklickt, [this] { i_l_homepage_Click(); });
    // The index is captured by value, because the loop variable is gone by the time a click
    // arrives.
    for (std::size_t i = 0; i < anzahl; ++i)
        bei_signal(p_l_produktdown[i], &Bezeichnung::geklickt, [this, i] { p_l_produktdown_Click(i); });
}

void Zeitfuchs_Produkte_Form::Form_Load()
{
    bewacht(Zeitfuchs_Modul::fehlertext, [this] {
        using namespace hersteller::beschreibung;
        // The box numbers follow the order of programme, so reordering that array means reordering
        // these three calls too.
        i_t_produkt[0]->setPlainText(verbunden(
            {notizdachs_zweck, notizdachs_stichworte, notizdachs_erinnerung, notizdachs_bedienung, aufloesung}));
        // Two of these pieces, daten_bleiben_lokal and druck_auf_a4, also appear in the third
        // text; a change to their wording shows in both boxes.
        i_t_produkt[1]->setPlainText(
            verbunden({kassenmeise_zweck, kassenmeise_kategorien, daten_bleiben_lokal, kassenmeise_diagramme,
                       kassenmeise_dauerauftraege, druck_auf_a4, aufloesung}));
        i_t_produkt[2]->setPlainText(verbunden({adressbiber_zweck, adressbiber_serienbriefe, daten_bleiben_lokal,
                                              adressbiber_geburtstage, druck_auf_a4, aufloesung}));
    });
}

void Zeitfuchs_Produkte_Form::Info_c_ok_Click()
{
    bewacht(Zeitfuchs_Modul::fehlertext, [this] { accept(); });
}

void Zeitfuchs_Produkte_Form::i_l_homepage_Click()
{
    bewacht(Zeitfuchs_Modul::fehlertext, [this] { Zeitfuchs_Modul::shell_oeffnen(*this, hersteller::homepage); });
}

void Zeitfuchs_Produkte_Form::p_l_produktdown_Click(std::size_t index)
{
    // The index comes from the connections made in ereignisse_verbinden and so stays within 0 to
    // 2.
    bewacht(Zeitfuchs_Modul::fehlertext,
            [this, index] { Zeitfuchs_Modul::shell_oeffnen(*this, hersteller::programme[index].installationsdatei); });
}
