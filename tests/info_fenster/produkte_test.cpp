/*
 * Checks the products window by itself, without the main form: its descriptions stay the same from
 * one opening to the next, title, description and download link of a block name the same program,
 * and the descriptions can be selected but not edited. The fixture shows a new window for each
 * test, and the tests reach its controls by object name through helpers that take a program number
 * starting at 1.
 */
#include "aufzeichnende_dienste.h"
#include "info_fenster/zeitfuchs_produkte_form.h"
#include "oberflaeche/steuerelemente/bezeichnung.h"
#include "oberflaeche/steuerelemente/textbereich.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

namespace {

using ::testing::EndsWith;
using ::testing::StartsWith;

constexpr int programme = 3;

class ProdukteTest : public ::testing::Test {
protected:
    ProdukteTest()
    {
        fenster = std::make_unique<Zeitfuchs_Produkte_Form>(nullptr);
        // Shown without a modal loop, so the test body goes on at once.
        fenster->show();
    }

    template <class T>
    T* finde(const QString& name) const
    {
        T* gefunden = fenster->findChild<T*>(name);
        // Puts the missing control's name in the failure. ASSERT_NE would not compile here, since
        // it needs a function returning void.
        EXPECT_NE(gefunden, nullptr) << name.toStdString();
        return gefunden;
    }
    // Numbered from 1 as the layout names them.
    Textbereich* beschreibung(int nummer) const
    {
        return finde<Textbereich>(QStringLiteral("i_t_produkt%1").arg(nummer));
    }
    // The titles count from 0 in their object names: program 1 has Label2_0, program 3 has
    // Label2_2.
    Bezeichnung* titel(int nummer) const { return finde<Bezeichnung>(QStringLiteral("Label2_%1").arg(nummer - 1)); }
    Bezeichnung* herunterladen(int nummer) const
    {
        return finde<Bezeichnung>(QStringLiteral("p_l_produkt%1down").arg(nummer));
    }
    std::vector<std::string> beschreibungen() const
    {
        std::vector<std::string> texte;
        for (int nummer = 1; nummer <= programme; ++nummer)
            texte.push_back(beschreibung(nummer)->text_wert());
        return texte;
    }

    // Declared before the window, so it exists before the window is built and is destroyed after
    // it.
    AufzeichnendeDienste aufzeichnung;
    std::unique_ptr<Zeitfuchs_Produkte_Form> fenster;
};

TEST_F(ProdukteTest, EveryOpeningShowsTheSameDescriptions)
{
    const std::vector<std::string> beim_ersten_mal = beschreibungen();
    // The first window is gone before the second is built, so its controls cannot pass anything
    // on.
    fenster.reset();
    fenster = std::make_unique<Zeitfuchs_Produkte_Form>(nullptr);
    fenster->show();

    EXPECT_EQ(beschreibungen(), beim_ersten_mal);
    // Equality alone would also hold for two equally empty windows; the common ending shows that
    // the texts are there.
    for (const std::string& text : beim_ersten_mal)
        EXPECT_THAT(text, EndsWith(" Benötigt eine Bildschirmauflösung von 1024 x 768 Pixel."));
    EXPECT_TRUE(aufzeichnung.meldungen.empty());
}

TEST_F(ProdukteTest, EachBlockBelongsToTheProgramItsTitleNames)
{
    for (int nummer = 1; nummer <= programme; ++nummer) {
        SCOPED_TRACE(nummer);
        const std::string name = titel(nummer)->text_wert();
        EXPECT_THAT(beschreibung(nummer)->text_wert(), StartsWith(name));
        EXPECT_EQ(herunterladen(nummer)->toolTip().toStdString(), name + " downloaden");
    }
}

TEST_F(ProdukteTest, DescriptionsCanBeSelectedButNotChanged)
{
    for (int nummer = 1; nummer <= programme; ++nummer) {
        SCOPED_TRACE(nummer);
        Textbereich* box = beschreibung(nummer);
        const std::string vorher = box->text_wert();

        // Covers inserting, deleting in both directions and breaking the line.
        QTest::keyClicks(box, QStringLiteral("xyz"));
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(box->text_wert(), vorher);

        // Ctrl+Home puts the cursor at the start, and Ctrl+Shift+End then selects from there to
        // the end.
        QTest::keyClick(box, Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
        // selectedText() returns paragraph breaks as U+2029, so the comparison also relies on the
        // description being a single paragraph.
        EXPECT_EQ(box->textCursor().selectedText().toStdString(), vorher);
    }
}

}  // namespace
