// Esc closes the about and the products window wherever in it the focus is.
#include "aufzeichnende_dienste.h"
#include "tabelle.h"
#include "info_fenster/zeitfuchs_info_form.h"
#include "info_fenster/zeitfuchs_produkte_form.h"

#include <gtest/gtest.h>
#include <QDialog>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Kleinfenster : Fall {
    std::unique_ptr<QDialog> (*anlegen)();
};

// Returning the base pointer gives both forms' makers the one signature that the anlegen field can
// hold.
template <class F>
std::unique_ptr<QDialog> angelegt()
{
    return std::make_unique<F>(nullptr);
}

std::vector<QWidget*> fokussierbare(const QDialog& fenster)
{
    std::vector<QWidget*> steuerelemente;
    for (QWidget* w : fenster.findChildren<QWidget*>())
        if (w->focusPolicy() & Qt::TabFocus)
            steuerelemente.push_back(w);
    return steuerelemente;
}

using EscTest = Tabelle<Kleinfenster, AufzeichnenderTest>;

TEST_P(EscTest, ClosesTheWindowFromEveryControlThatTakesTheFocus)
{
    // The counting window is destroyed at the end of this statement, so only the number may be
    // kept, not the pointers.
    const std::size_t anzahl = fokussierbare(*GetParam().anlegen()).size();
    // With no controls the loop below would check nothing and still pass.
    ASSERT_GT(anzahl, 0u);
    for (std::size_t i = 0; i < anzahl; ++i) {
        // Esc uses the window up, so each control gets a new one. The index i finds the same
        // control again because both lists come from windows built the same way.
        const std::unique_ptr<QDialog> fenster = GetParam().anlegen();
        fenster->show();
        // The window is shown before the focus is set, as a hidden one has no visible control to
        // take it.
        QWidget* fokus = fokussierbare(*fenster).at(i);
        fokus->setFocus();
        QTest::keyClick(fokus, Qt::Key_Escape);
        EXPECT_FALSE(fenster->isVisible()) << fokus->objectName().toStdString();
    }
    EXPECT_TRUE(aufzeichnung.meldungen.empty());
}

INSTANTIATE_TEST_SUITE_P(InfoFenster, EscTest,
                         ::testing::Values(Kleinfenster{"Info", angelegt<Zeitfuchs_Info_Form>},
                                           Kleinfenster{"Produkte", angelegt<Zeitfuchs_Produkte_Form>}),
                         NachFall());

}  // namespace
