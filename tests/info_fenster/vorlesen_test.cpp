// What a screen reader hears in the about and products windows, read from the
// controls' accessibility interfaces.
#include "aufzeichnende_dienste.h"
#include "info_fenster/hersteller.h"
#include "info_fenster/zeitfuchs_info_form.h"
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

// Opening, the about window is read whole: a dialog described by its texts
// in reading order, links included, whose labels stand for that description.
TEST(InfoVorlesenTest, TheWindowIsADialogDescribedByItsTextsInReadingOrder)
{
    AufzeichnendeDienste aufzeichnung;
    Zeitfuchs_Info_Form fenster(nullptr);
    fenster.zeigen();
    QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(&fenster);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->role(), QAccessible::Dialog);
    const std::string beschreibung = dialog->text(QAccessible::Description).toStdString();
    EXPECT_EQ(beschreibung.rfind("Zeitfuchs, " + std::string(hersteller::kurzname) + ", ", 0), 0u) << beschreibung;
    EXPECT_NE(beschreibung.find("E-Mail:, " + std::string(hersteller::email) + ", Internet:"), std::string::npos)
        << beschreibung;

    auto* strasse = fenster.findChild<QWidget*>(QStringLiteral("Label1_1"));
    ASSERT_NE(strasse, nullptr);
    const auto beziehungen = QAccessible::queryAccessibleInterface(strasse)->relations(QAccessible::Labelled);
    ASSERT_EQ(beziehungen.size(), 1);
    EXPECT_EQ(beziehungen[0].first, dialog);
}
