#include "aufzeichnende_dienste.h"
#include "info_fenster/hersteller.h"
#include "info_fenster/zeitfuchs_info_form.h"
#include "info_fenster/zeitfuchs_produkte_form.h"
#include "oberflaeche/bezeichnung.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QTest>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

template <class F>
std::unique_ptr<Fenster> gezeigt()
{
    auto fenster = std::make_unique<F>(nullptr);
    fenster->zeigen();
    return fenster;
}

struct Verweisfall {
    const char* name;
    std::unique_ptr<Fenster> (*oeffnen)();
    const char* verweis;
    std::string adresse;
    // The link's caption is part of the address, so it shows where it leads.
    bool nennt_ziel;
};

void PrintTo(const Verweisfall& fall, std::ostream* aus)
{
    *aus << fall.name;
}

std::string s(std::string_view text)
{
    return std::string(text);
}

const Verweisfall verweisfaelle[] = {
    {"InfoEMail", gezeigt<Zeitfuchs_Info_Form>, "i_l_email", "mailto:" + s(hersteller::email), true},
    {"InfoHomepage", gezeigt<Zeitfuchs_Info_Form>, "i_l_homepage", s(hersteller::homepage), true},
    {"ProdukteHomepage", gezeigt<Zeitfuchs_Produkte_Form>, "i_l_homepage", s(hersteller::homepage), true},
    {"Programm1", gezeigt<Zeitfuchs_Produkte_Form>, "p_l_produkt1down", s(hersteller::programme[0].installationsdatei),
     false},
    {"Programm2", gezeigt<Zeitfuchs_Produkte_Form>, "p_l_produkt2down", s(hersteller::programme[1].installationsdatei),
     false},
    {"Programm3", gezeigt<Zeitfuchs_Produkte_Form>, "p_l_produkt3down", s(hersteller::programme[2].installationsdatei),
     false},
};

class VerweisTest : public ::testing::TestWithParam<Verweisfall> {
protected:
    AufzeichnendeDienste aufzeichnung;
};

TEST_P(VerweisTest, EveryClickHandsTheAddressToTheDesktopOnce)
{
    const Verweisfall& fall = GetParam();
    const std::unique_ptr<Fenster> fenster = fall.oeffnen();
    auto* verweis = fenster->findChild<Bezeichnung*>(QLatin1String(fall.verweis));
    ASSERT_NE(verweis, nullptr);

    QTest::mouseClick(verweis, Qt::LeftButton);
    EXPECT_EQ(aufzeichnung.adressen, std::vector<std::string>{fall.adresse});
    QTest::mouseClick(verweis, Qt::LeftButton);
    EXPECT_EQ(aufzeichnung.adressen, (std::vector<std::string>{fall.adresse, fall.adresse}));

    EXPECT_TRUE(fenster->isVisible());
    EXPECT_TRUE(aufzeichnung.meldungen.empty());
    if (fall.nennt_ziel) {
        EXPECT_THAT(fall.adresse, ::testing::HasSubstr(verweis->text_wert()));
    }
}

INSTANTIATE_TEST_SUITE_P(InfoFenster, VerweisTest, ::testing::ValuesIn(verweisfaelle), [](const auto& fall) {
    return std::string(fall.param.name);
});

}  // namespace
