#include "aufzeichnende_dienste.h"
#include "tabelle.h"
#include "info_fenster/zeitfuchs_info_form.h"
#include "info_fenster/zeitfuchs_modul.h"
#include "info_fenster/zeitfuchs_produkte_form.h"
#include "oberflaeche/steuerelemente/bezeichnung.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QDesktopServices>
#include <QDialog>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

namespace {

// One template for both windows gives its instances the same signature, so that they fit the
// function pointer in the tables. The caller owns the window.
template <class F>
std::unique_ptr<QDialog> gezeigt()
{
    auto fenster = std::make_unique<F>(nullptr);
    fenster->show();
    // Converts to a pointer to the base class; deleting through it is sound because QObject's
    // destructor is virtual.
    return fenster;
}

struct Verweisfall : Fall {
    // A function and not a finished window, because the table is initialised before main() runs,
    // when there is no QApplication yet and no widget may be built.
    std::unique_ptr<QDialog> (*oeffnen)();
    const char* verweis;
    std::string adresse;
    // The link's caption is part of the address, so it shows where it leads.
    bool nennt_ziel;
};

// The addresses as the desktop must get them, written out: a slip in the
// program's own texts shows here.
const Verweisfall verweisfaelle[] = {
    {"InfoEMail", gezeigt<Zeitfuchs_Info_Form>, "i_l_email", "mailto:info@quellwerk.example", true},
    {"InfoHomepage", gezeigt<Zeitfuchs_Info_Form>, "i_l_homepage", "http://quellwerk.example/", true},
    {"ProdukteHomepage", gezeigt<Zeitfuchs_Produkte_Form>, "i_l_homepage", "http://quellwerk.example/", true},
    {"Programm1", gezeigt<Zeitfuchs_Produkte_Form>, "p_l_produkt1down",
     "http://quellwerk.example/download/notizdachs_setup.exe", false},
    {"Programm2", gezeigt<Zeitfuchs_Produkte_Form>, "p_l_produkt2down",
     "http://quellwerk.example/download/kassenmeise_setup.exe", false},
    {"Programm3", gezeigt<Zeitfuchs_Produkte_Form>, "p_l_produkt3down",
     "http://quellwerk.example/download/adressbiber_setup.exe", false},
};

using VerweisTest = Tabelle<Verweisfall, AufzeichnenderTest>;

TEST_P(VerweisTest, EveryClickHandsTheAddressToTheDesktopOnce)
{
    const Verweisfall& fall = GetParam();
    const std::unique_ptr<QDialog> fenster = fall.oeffnen();
    auto* verweis = fenster->findChild<Bezeichnung*>(QLatin1String(fall.verweis));
    ASSERT_NE(verweis, nullptr);

    QTest::mouseClick(verweis, Qt::LeftButton);
    // Comparing the whole list after each click catches a link that opens twice on one click as
    // well as one that works only the first time.
    EXPECT_EQ(aufzeichnung.adressen, std::vector<std::string>{fall.adresse});
    QTest::mouseClick(verweis, Qt::LeftButton);
    EXPECT_EQ(aufzeichnung.adressen, (std::vector<std::string>{fall.adresse, fall.adresse}));

    EXPECT_TRUE(fenster->isVisible());
    EXPECT_TRUE(aufzeichnung.meldungen.empty());
    if (fall.nennt_ziel) {
        EXPECT_THAT(fall.adresse, ::testing::HasSubstr(verweis->text_wert()));
    }
}

// The keyboard's way to a link: it is a tab stop, and Enter on either key or
// Space opens it as a click does.
TEST_P(VerweisTest, EnterAndSpaceOpenTheLinkAsAClickDoes)
{
    const Verweisfall& fall = GetParam();
    const std::unique_ptr<QDialog> fenster = fall.oeffnen();
    auto* verweis = fenster->findChild<Bezeichnung*>(QLatin1String(fall.verweis));
    ASSERT_NE(verweis, nullptr);
    EXPECT_TRUE(verweis->focusPolicy() & Qt::TabFocus);

    QTest::keyClick(verweis, Qt::Key_Return);
    // Qt gives the keypad's Enter a key code different from Return, so a link that handles only
    // one of them fails here.
    QTest::keyClick(verweis, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(verweis, Qt::Key_Space);
    // Parentheses, not braces: three copies of the address, one for each key.
    EXPECT_EQ(aufzeichnung.adressen, std::vector<std::string>(3, fall.adresse));
    QTest::keyClick(verweis, Qt::Key_A);
    EXPECT_EQ(aufzeichnung.adressen.size(), 3u) << "another key opens nothing";
    EXPECT_TRUE(fenster->isVisible());
}

// An address reaches the desktop as it stands, whatever the scheme of the
// program's addresses; the recorder hears each of them.
TEST(ShellOeffnen, EveryAddressReachesTheDesktopAsItStands)
{
    AufzeichnendeDienste aufzeichnung;
    const QWidget fenster;
    const std::vector<std::string> adressen{"http://quellwerk.example/", "https://quellwerk.example/download/x.exe",
                                            "mailto:info@quellwerk.example"};
    for (const std::string& adresse : adressen)
        Zeitfuchs_Modul::shell_oeffnen(fenster, adresse);
    EXPECT_EQ(aufzeichnung.adressen, adressen);
}

// Where no program takes an address, as on a desktop without a browser or a
// mail program, a click changes nothing and the program says nothing.
TEST(ShellOeffnen, AnAddressNoProgramTakesGoesUnnoticed)
{
    AufzeichnendeDienste aufzeichnung;
    const std::unique_ptr<QDialog> fenster = gezeigt<Zeitfuchs_Info_Form>();
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    for (const char* name : {"i_l_email", "i_l_homepage"})
        QTest::mouseClick(fenster->findChild<Bezeichnung*>(QLatin1String(name)), Qt::LeftButton);
    EXPECT_TRUE(aufzeichnung.adressen.empty());
    EXPECT_TRUE(aufzeichnung.meldungen.empty());
    EXPECT_TRUE(fenster->isVisible());
}

// From OK, Tab goes on in the order the window is read, each product's link
// with its description, and round to OK again.
TEST(VerweisTabfolge, TabFollowsTheReadingOrderFromOk)
{
    // Each expected list ends with the button it starts from, which checks that the chain closes
    // behind the last stop.
    const std::pair<std::unique_ptr<QDialog> (*)(), std::vector<std::string>> fenster_und_folge[] = {
        {gezeigt<Zeitfuchs_Info_Form>, {"Info_c_ok", "i_l_email", "i_l_homepage", "Info_c_ok"}},
        {gezeigt<Zeitfuchs_Produkte_Form>,
         {"Info_c_ok", "i_l_homepage", "p_l_produkt1down", "i_t_produkt1", "p_l_produkt2down", "i_t_produkt2",
          "p_l_produkt3down", "i_t_produkt3", "Info_c_ok"}},
    };
    for (const auto& [oeffnen, erwartet] : fenster_und_folge) {
        const std::unique_ptr<QDialog> fenster = oeffnen();
        QWidget* w = fenster->findChild<QWidget*>(QStringLiteral("Info_c_ok"));
        std::vector<std::string> folge;
        // The focus chain is a ring that also holds widgets Tab does not stop at; these are passed
        // over without being counted. The loop ends once as many names are collected as expected,
        // so with a stop too few the walk comes round early, names repeat and the comparison
        // fails.
        for (; folge.size() < erwartet.size(); w = w->nextInFocusChain())
            if (w->focusPolicy() & Qt::TabFocus)
                folge.push_back(w->objectName().toStdString());
        EXPECT_EQ(folge, erwartet) << fenster->objectName().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(InfoFenster, VerweisTest, ::testing::ValuesIn(verweisfaelle), NachFall());

}  // namespace
