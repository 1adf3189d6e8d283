// What a screen reader hears in the about and products windows, read from the
// controls' accessibility interfaces.
#include "aufzeichnende_dienste.h"
#include "tabelle.h"
#include "info_fenster/hersteller.h"
#include "info_fenster/zeitfuchs_info_form.h"
#include "info_fenster/zeitfuchs_produkte_form.h"
#include "oberflaeche/steuerelemente/textbereich.h"

#include <QAccessible>
#include <gtest/gtest.h>
#include <QDialog>
#include <memory>
#include <string>

// A box's name and its label are separate pieces of accessibility data, so both are compared with
// the title from the program table.
TEST(ProdukteVorlesenTest, EachDescriptionBoxIsNamedAndLabelledByTheTitleAboveIt)
{
    // Set up before the window is built, and destroyed after it.
    AufzeichnendeDienste aufzeichnung;
    Zeitfuchs_Produkte_Form fenster(nullptr);
    fenster.show();
    for (int i = 0; i < 3; ++i) {
        // Object names count from 1 and the table from 0, so i = 0 pairs i_t_produkt1 with
        // programme[0].
        auto* box = fenster.findChild<Textbereich*>(QStringLiteral("i_t_produkt%1").arg(i + 1));
        ASSERT_NE(box, nullptr);
        QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(box);
        ASSERT_NE(zugang, nullptr);
        const std::string titel(hersteller::programme[static_cast<std::size_t>(i)].titel);
        EXPECT_EQ(zugang->text(QAccessible::Name).toStdString(), titel);
        // Asks for the objects that serve as labels for the box. Each entry pairs an interface
        // with the kind of relation.
        const auto beschriftungen = zugang->relations(QAccessible::Label);
        // Has to stop the test on a mismatch, because the next line reads the first entry.
        ASSERT_EQ(beschriftungen.size(), 1);
        EXPECT_EQ(beschriftungen[0].first->text(QAccessible::Name).toStdString(), titel);
    }
}

namespace {

// Opening, each window is read whole: a dialog described by its texts in
// reading order, links included, whose loose texts are labels of the dialog
// rather than of some control.
struct Dialogtexte : Fall {
    // Builds the window when the test calls it, at a time when the application exists.
    std::unique_ptr<QDialog> (*anlegen)();
    // Must stand at the very start of the dialog's description; beschreibung_mitte may stand
    // anywhere in it.
    std::string beschreibung_anfang;
    std::string beschreibung_mitte;
    // Object name of a text in the window that must not be the label of a control.
    const char* loser_text;
};

// Only builds the window; the test shows it. The caller owns the result.
template <class F>
std::unique_ptr<QDialog> angelegt()
{
    return std::make_unique<F>(nullptr);
}

using DialogVorlesenTest = Tabelle<Dialogtexte, AufzeichnenderTest>;

}  // namespace

TEST_P(DialogVorlesenTest, TheWindowIsADialogWhoseTextsAreReadOnceInReadingOrder)
{
    const Dialogtexte& d = GetParam();
    const std::unique_ptr<QDialog> fenster = d.anlegen();
    fenster->show();
    QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(fenster.get());
    // The checks below go through this pointer, so a window without an interface ends the test
    // here.
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->role(), QAccessible::Dialog);
    const std::string beschreibung = dialog->text(QAccessible::Description).toStdString();
    // Searching backwards from position 0 can only match at position 0, which makes this a test
    // for a prefix. If the description starts differently, the result is npos and the text is
    // printed.
    EXPECT_EQ(beschreibung.rfind(d.beschreibung_anfang, 0), 0u) << beschreibung;
    EXPECT_NE(beschreibung.find(d.beschreibung_mitte), std::string::npos) << beschreibung;

    // Its texts are paragraphs, which a screen reader does not read once
    // more as the dialog's loose labels.
    auto* text = fenster->findChild<QWidget*>(QLatin1String(d.loser_text));
    ASSERT_NE(text, nullptr);
    QAccessibleInterface* absatz = QAccessible::queryAccessibleInterface(text);
    // The role keeps the text from counting as a label, and the relation checked next is the other
    // half: Labelled lists the objects this text is a label for, and there must be none.
    EXPECT_EQ(absatz->role(), QAccessible::Paragraph);
    EXPECT_TRUE(absatz->relations(QAccessible::Labelled).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    InfoFenster, DialogVorlesenTest,
    ::testing::Values(
        Dialogtexte{"about_window", angelegt<Zeitfuchs_Info_Form>,
                    "Zeitfuchs, " + std::string(hersteller::kurzname) + ", ",
                    "E-Mail:, " + std::string(hersteller::email) + ", Internet:", "Label1_1"},
        Dialogtexte{"products_window", angelegt<Zeitfuchs_Produkte_Form>,
                    "Auf meiner Homepage, " + std::string(hersteller::homepage_name) + ", biete ich weitere Programme zum kostenlosen Download an.",
                    std::string(hersteller::programme[0].titel) + ", jetzt downloaden", "Label1_0"}),
    NachFall());
