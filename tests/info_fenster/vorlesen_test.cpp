// What a screen reader hears in the products window, read from the controls'
// accessibility interfaces.
#include "aufzeichnende_dienste.h"
#include "info_fenster/hersteller.h"
#include "info_fenster/zeitfuchs_produkte_form.h"
#include "oberflaeche/textbereich.h"

#include <QAccessible>
#include <gtest/gtest.h>
#include <string>

TEST(ProdukteVorlesenTest, EachDescriptionBoxIsNamedAndLabelledByTheTitleAboveIt)
{
    AufzeichnendeDienste aufzeichnung;
    Zeitfuchs_Produkte_Form fenster(nullptr);
    fenster.zeigen();
    for (int i = 0; i < 3; ++i) {
        auto* box = fenster.findChild<Textbereich*>(QStringLiteral("i_t_produkt%1").arg(i + 1));
        ASSERT_NE(box, nullptr);
        QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(box);
        ASSERT_NE(zugang, nullptr);
        const std::string titel(hersteller::programme[static_cast<std::size_t>(i)].titel);
        EXPECT_EQ(zugang->text(QAccessible::Name).toStdString(), titel);
        const auto beschriftungen = zugang->relations(QAccessible::Label);
        ASSERT_EQ(beschriftungen.size(), 1);
        EXPECT_EQ(beschriftungen[0].first->text(QAccessible::Name).toStdString(), titel);
    }
}
