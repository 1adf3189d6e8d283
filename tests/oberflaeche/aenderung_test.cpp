// Change on set: raised when, and only when, a set from code changes the value,
// nested and finished before the set returns.
#include "aufzeichnende_dienste.h"
#include "datum/fehler.h"
#include "oberflaeche/grundlagen/ereignis.h"
#include "oberflaeche/steuerelemente/bildlaufleiste.h"
#include "oberflaeche/steuerelemente/textfeld.h"

#include <QTest>
#include <gtest/gtest.h>

TEST(Aenderung, ScrollBarRunsItsHandlerOnlyForANewValue)
{
    Bildlaufleiste leiste(nullptr, QStringLiteral("leiste"), {1, 12, 3, 1, 1}, {0, 0, 1770, 255});
    int laeufe = 0;
    bei_signal(&leiste, &QScrollBar::valueChanged, [&] { ++laeufe; });

    // The bar already stands at 1, so this set must stay silent.
    leiste.setze_wert(1);
    EXPECT_EQ(laeufe, 0) << "the same value raises nothing";
    leiste.setze_wert(5);
    EXPECT_EQ(laeufe, 1);
    // Goes through the slider's own action rather than setze_wert, so the handler must hang on the
    // value and not on the setter.
    leiste.triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(laeufe, 2) << "an arrow click is a change";
}

TEST(Aenderung, TextBoxRunsItsHandlerBeforeTheSetReturns)
{
    Textfeld feld(nullptr, QStringLiteral("feld"), 4, {0, 0, 510, 315});
    std::vector<std::string> gesehen;
    bei_signal(&feld, &Textfeld::geaendert, [&] { gesehen.push_back(feld.text_wert()); });

    feld.setze_text("");
    EXPECT_TRUE(gesehen.empty());
    feld.setze_text("12");
    // No event loop runs between the set and this check, so a handler that was merely queued would
    // leave the list empty.
    ASSERT_EQ(gesehen, std::vector<std::string>{"12"});
    feld.setze_text("12");
    EXPECT_EQ(gesehen.size(), 1u);
}

TEST(Aenderung, ASelfCleaningHandlerEndsWhenItsTextStopsChanging)
{
    Textfeld feld(nullptr, QStringLiteral("feld"), 4, {0, 0, 510, 315});
    int laeufe = 0;
    int tiefe = 0;
    int groesste_tiefe = 0;
    // Cuts the last character until at most one is left, one set per run.
    bei_signal(&feld, &Textfeld::geaendert, [&] {
        ++laeufe;
        ++tiefe;
        // The depth tells nested runs from runs one after another: four in sequence would also
        // count four but never go deeper than one.
        groesste_tiefe = std::max(groesste_tiefe, tiefe);
        const std::string t = feld.text_wert();
        // "abcd" becomes "abc", "ab" and "a" in the first three runs. The fourth sets "a" over
        // "a", which raises nothing, and so the recursion ends.
        feld.setze_text(t.size() > 1 ? t.substr(0, t.size() - 1) : t);
        --tiefe;
    });

    feld.setze_text("abcd");
    EXPECT_EQ(feld.text_wert(), "a");
    EXPECT_EQ(laeufe, 4);
    EXPECT_EQ(groesste_tiefe, 4) << "each set ran the handler nested inside it";
}

TEST(Aenderung, EveryKeyTheUserTypesIsAChangeAndTheLimitHoldsForTyping)
{
    Textfeld feld(nullptr, QStringLiteral("feld"), 2, {0, 0, 315, 315});
    int laeufe = 0;
    bei_signal(&feld, &Textfeld::geaendert, [&] { ++laeufe; });
    // The third key meets a full box: it neither enters the text nor counts as a change, hence two
    // runs for three keys.
    QTest::keyClicks(&feld, QStringLiteral("123"));
    EXPECT_EQ(feld.text_wert(), "12");
    EXPECT_EQ(laeufe, 2);

    feld.setze_text("-999");
    EXPECT_EQ(feld.text_wert(), "-999") << "a text the program sets is never cut";
}

TEST(Aenderung, AFailureInAnUnguardedHandlerIsReportedAndTheProgramGoesOn)
{
    // Must exist before the handler fails, so that the report lands in its list.
    AufzeichnendeDienste aufzeichnung;
    Bildlaufleiste leiste(nullptr, QStringLiteral("leiste"), {1, 12, 3, 1, 1}, {0, 0, 1770, 255});
    bei_signal(&leiste, &QScrollBar::valueChanged, [] { throw Fehler(5, "Außerhalb"); });

    // The exception must not come out of this call; it ends up as one message, made of the error's
    // text and number.
    leiste.setze_wert(2);
    ASSERT_EQ(aufzeichnung.meldungen.size(), 1u);
    EXPECT_EQ(aufzeichnung.meldungen[0].text, "Außerhalb 5");
    EXPECT_EQ(aufzeichnung.meldungen[0].symbol, Dienste::Symbol::keins);
    // The failure does not roll the set back: the bar keeps the new value.
    EXPECT_EQ(leiste.value(), 2);
}
