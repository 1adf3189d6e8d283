// The typing limit of a text box: what the user types, pastes or undoes never
// makes the text longer than the limit, whatever text the program set before.
#include "oberflaeche/grundlagen/ereignis.h"
#include "oberflaeche/steuerelemente/textfeld.h"
#include "tabelle.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The long program texts below, such as "-999999" with its seven characters, are chosen to exceed
// this.
constexpr int grenze = 6;

// The box as a voice-control or switch-access tool edits it.
QAccessibleEditableTextInterface* hilfsmittel(Textfeld& feld)
{
    // Edits made this way arrive without key events, so a limit kept only in the key handling
    // would miss them.
    return QAccessible::queryAccessibleInterface(&feld)->editableTextInterface();
}
void tippe(Textfeld& feld, const char* text) { QTest::keyClicks(&feld, QString::fromUtf8(text)); }
void taste(Textfeld& feld, Qt::Key taste, Qt::KeyboardModifiers mit = Qt::NoModifier) { QTest::keyClick(&feld, taste, mit); }
// Takes the user's way through the application's clipboard and Ctrl+V, which overwrites whatever
// the clipboard held. The text goes in at the cursor or over the selection, so cases place those
// first.
void einfuegen(Textfeld& feld, const QString& text)
{
    QApplication::clipboard()->setText(text);
    taste(feld, Qt::Key_V, Qt::ControlModifier);
}

// One row of the table: the program sets a text, the user edits it, and the box must then hold the
// expected text.
struct Eingabe : Fall {
    const char* gesetzt;  // by the program
    std::function<void(Textfeld&)> benutzer;
    const char* erwartet;
};

using Grenzfall = Tabelle<Eingabe>;

}  // namespace

TEST_P(Grenzfall, HoldsForEveryEdit)
{
    const Eingabe& e = GetParam();
    Textfeld feld(nullptr, QStringLiteral("feld"), grenze, {0, 0, 675, 315});
    // Set by the program and therefore not cut, which is how a case can start above the limit.
    feld.setze_text(e.gesetzt);
    e.benutzer(feld);
    EXPECT_EQ(feld.text_wert(), e.erwartet);
}

// An edit is judged by the length it would leave. "12" plus "34567" would be seven characters and
// is refused whole, not trimmed, while "12" plus "3456" is exactly six and goes in. Selected text
// counts as gone: "12" over all of "-999999" leaves two characters and is taken, but "1" over a
// single one of them still leaves seven and is refused. Taking characters out is allowed even when
// the rest is still too long, as with "-9999999", which shrinks from eight characters to seven.
INSTANTIATE_TEST_SUITE_P(
    Tippgrenze, Grenzfall,
    ::testing::Values(
        Eingabe{"typing stops at the limit", "", [](Textfeld& f) { tippe(f, "12345678"); }, "123456"},
        Eingabe{"a paste beyond the limit is refused", "12",
                [](Textfeld& f) { taste(f, Qt::Key_End); einfuegen(f, QStringLiteral("34567")); }, "12"},
        Eingabe{"a paste that fits is taken", "12",
                [](Textfeld& f) { taste(f, Qt::Key_End); einfuegen(f, QStringLiteral("3456")); }, "123456"},
        Eingabe{"a longer program text stays whole", "-999999", [](Textfeld&) {}, "-999999"},
        Eingabe{"typing after a longer program text adds nothing", "-999999",
                [](Textfeld& f) { taste(f, Qt::Key_End); tippe(f, "999999999"); }, "-999999"},
        Eingabe{"pasting into a longer program text adds nothing", "-999999",
                [](Textfeld& f) { taste(f, Qt::Key_End); einfuegen(f, QString(32767, u'9')); }, "-999999"},
        Eingabe{"a character of a longer program text cannot be typed over", "-999999",
                [](Textfeld& f) { taste(f, Qt::Key_Home); taste(f, Qt::Key_Right, Qt::ShiftModifier); tippe(f, "1"); },
                "-999999"},
        Eingabe{"characters can be taken out of a longer program text", "-9999999",
                [](Textfeld& f) { taste(f, Qt::Key_Home); taste(f, Qt::Key_Delete); }, "9999999"},
        Eingabe{"a shortened program text grows back only to the limit", "-999999",
                [](Textfeld& f) { taste(f, Qt::Key_End); taste(f, Qt::Key_Backspace); taste(f, Qt::Key_Backspace);
                                  // Two backspaces leave "-9999", five characters, so there is
                                  // room for the 1 alone; the 2 and the 3 are refused.
                                  tippe(f, "123"); },
                "-99991"},
        Eingabe{"undo does not lift the limit", "-999999",
                [](Textfeld& f) { taste(f, Qt::Key_End); taste(f, Qt::Key_Backspace);
                                  // The backspace leaves six characters. Undoing it would bring
                                  // back the seventh, so the text must stay at six, and the 9
                                  // typed afterwards finds no room either.
                                  taste(f, Qt::Key_Z, Qt::ControlModifier); tippe(f, "9"); },
                "-99999"},
        Eingabe{"a paste over the whole longer text is held to the limit", "-999999",
                [](Textfeld& f) { f.selectAll(); einfuegen(f, QStringLiteral("1234567")); }, "-999999"},
        Eingabe{"a short paste over the whole longer text replaces it", "-999999",
                [](Textfeld& f) { f.selectAll(); einfuegen(f, QStringLiteral("12")); }, "12"},
        Eingabe{"an assistive tool's insert beyond the limit is refused", "12",
                [](Textfeld& f) { hilfsmittel(f)->insertText(2, QStringLiteral("34567")); }, "12"},
        Eingabe{"an assistive tool's insert that fits is taken", "12",
                [](Textfeld& f) { hilfsmittel(f)->insertText(1, QStringLiteral("34")); }, "1342"},
        Eingabe{"an assistive tool cannot type into a longer program text", "-999999",
                [](Textfeld& f) { hilfsmittel(f)->replaceText(0, 7, QStringLiteral("1234567")); }, "-999999"},
        Eingabe{"an assistive tool's reversed range deletes nothing", "",
                [](Textfeld& f) { hilfsmittel(f)->replaceText(0, 0, QStringLiteral("2001"));
                                  // The first call fills the empty box by replacing an empty
                                  // range. The second has its end before its start and must leave
                                  // "2001" alone, not swap the two and delete "20".
                                  hilfsmittel(f)->deleteText(2, 0); },
                "2001"},
        Eingabe{"an assistive tool's range past the end stops at the end", "2001",
                [](Textfeld& f) { hilfsmittel(f)->deleteText(2, 99); }, "20"}),
    NachFall());

TEST(Tippgrenze, ARefusedEditRaisesNoChange)
{
    Textfeld feld(nullptr, QStringLiteral("feld"), grenze, {0, 0, 675, 315});
    std::vector<std::string> gesehen;
    // Connected before the first set, so the program's own text is the first entry recorded.
    bei_signal(&feld, &Textfeld::geaendert, [&] { gesehen.push_back(feld.text_wert()); });
    feld.setze_text("-999999");
    taste(feld, Qt::Key_End);
    // Refused, as the text is already seven characters long. Letting the key in and then taking it
    // back would show up as extra entries.
    tippe(feld, "9");
    taste(feld, Qt::Key_Backspace);
    // Two entries for three edits: the program's set and the backspace, with nothing between them
    // for the refused key.
    EXPECT_EQ(gesehen, (std::vector<std::string>{"-999999", "-99999"}));
}
