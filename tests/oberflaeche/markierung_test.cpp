// Selecting a text box's whole text, as a box does when the focus arrives:
// the cursor stays at the start, where a screen reader reads the line from,
// and selecting what is selected already tells nobody anything.
#include "oberflaeche/steuerelemente/textfeld.h"
#include "tabelle.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

struct Markierung : Fall {
    const char* text;
    int hoechstlaenge;
    const char* markiert;
};

using MarkierungTest = Tabelle<Markierung>;

TEST_P(MarkierungTest, TheWholeTextWithTheCursorAtItsStart)
{
    const Markierung& m = GetParam();
    Textfeld feld(nullptr, QStringLiteral("feld"), m.hoechstlaenge, {0, 0, 600, 300});
    feld.setze_text(m.text);
    feld.markiere(0, m.hoechstlaenge);
    EXPECT_EQ(feld.selectedText().toStdString(), m.markiert);
    EXPECT_EQ(feld.cursorPosition(), 0);

    QSignalSpy gemeldet(&feld, &QLineEdit::selectionChanged);
    feld.markiere(0, m.hoechstlaenge);
    EXPECT_EQ(gemeldet.count(), 0) << "the same selection again";
}

const Markierung markierungen[] = {
    {"a text as long as the limit", "2001", 4, "2001"},
    {"a text shorter than the limit", "5", 2, "5"},
    {"an empty box", "", 2, ""},
};

INSTANTIATE_TEST_SUITE_P(Faelle, MarkierungTest, ::testing::ValuesIn(markierungen), NachFall());

}  // namespace
