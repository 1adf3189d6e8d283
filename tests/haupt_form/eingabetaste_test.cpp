// Either Enter key, with or without Shift, Ctrl or Alt, presses "Datum in
// Zwischenablage" unless a button has the focus, which it then presses.
#include "fenster_fixture.h"

namespace {

// Presses an Enter key, with varying modifiers, on a chosen control and checks whether the date
// was copied or the focused button pressed. The two outcomes exclude each other in the rows: a
// copy leaves the headline at 2005, while "Heute" returns it to 2001 and leaves the clipboard
// alone. A last test checks that focus does not change which button is the default.
struct Eingabetaste : Fall {
    const char* steuerelement;
    Qt::Key taste;
    // Keypad Enter is Key_Enter together with KeypadModifier, the main key is Key_Return, and both
    // have to be handled.
    Qt::KeyboardModifiers zusatz;
    const char* zwischenablage;
    const char* headline;
};

// Stands in the rows where nothing may be copied, and has to equal what the recorded clipboard
// holds before a copy.
constexpr const char* unberuehrt = "(unberührt)";

using EingabetasteTest = Tabelle<Eingabetaste, HauptFormTest>;

}  // namespace

TEST_P(EingabetasteTest, CopiesTheDateUnlessAButtonTakesIt)
{
    const Eingabetaste& t = GetParam();
    starten("31.05.2001");
    klicken("k_c_mehr");
    // Moves away from today, so that a press of "Heute" can be seen in the headline.
    leiste("k_sh_jahr")->setze_wert(2005);

    QWidget* ziel = finde<QWidget>(QString::fromUtf8(t.steuerelement));
    ziel->setFocus();
    QTest::keyClick(ziel, t.taste, t.zusatz);

    EXPECT_EQ(aufzeichnung.zwischenablage, t.zwischenablage);
    EXPECT_EQ(headline(), t.headline);
    // No Enter key may end the program, neither through the copy nor through a button.
    EXPECT_EQ(aufzeichnung.beendet, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, EingabetasteTest,
    ::testing::Values(
        Eingabetaste{"Enter on the keypad in the day box", "k_t_tag", Qt::Key_Enter, Qt::KeypadModifier, "31.05.2005",
                     "31. Mai 2005"},
        Eingabetaste{"Enter on the keypad on the year bar", "k_sh_jahr", Qt::Key_Enter, Qt::KeypadModifier,
                     "31.05.2005", "31. Mai 2005"},
        Eingabetaste{"Enter on the keypad on a list", "k_k_ausw_monat", Qt::Key_Enter, Qt::KeypadModifier,
                     "31.05.2005", "31. Mai 2005"},
        Eingabetaste{"Enter on the keypad on an option button", "k_o_vor", Qt::Key_Enter, Qt::KeypadModifier,
                     "31.05.2005", "31. Mai 2005"},
        Eingabetaste{"Shift and Enter in the day box", "k_t_tag", Qt::Key_Return, Qt::ShiftModifier, "31.05.2005",
                     "31. Mai 2005"},
        Eingabetaste{"Ctrl and Enter in the day box", "k_t_tag", Qt::Key_Return, Qt::ControlModifier, "31.05.2005",
                     "31. Mai 2005"},
        Eingabetaste{"Alt and Enter in the day box", "k_t_tag", Qt::Key_Return, Qt::AltModifier, "31.05.2005",
                     "31. Mai 2005"},
        Eingabetaste{"Ctrl and Shift and Enter on the keypad in the day box", "k_t_tag", Qt::Key_Enter,
                     Qt::KeypadModifier | Qt::ControlModifier | Qt::ShiftModifier, "31.05.2005", "31. Mai 2005"},
        Eingabetaste{"the Meta key and Enter are left to the desktop", "k_t_tag", Qt::Key_Return, Qt::MetaModifier,
                     unberuehrt, "31. Mai 2005"},
        Eingabetaste{"Enter on the keypad presses the focused Heute", "k_c_heute", Qt::Key_Enter, Qt::KeypadModifier,
                     unberuehrt, "31. Mai 2001"},
        Eingabetaste{"Ctrl and Enter press the focused Heute", "k_c_heute", Qt::Key_Return, Qt::ControlModifier,
                     unberuehrt, "31. Mai 2001"}),
    NachFall());

TEST_F(HauptFormTest, TheCopyButtonStaysTheDefaultWhereverTheFocusWent)
{
    starten("31.05.2001");
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // In a Qt dialog an auto-default button becomes the default when it gets the focus. The focus
    // therefore passes over several buttons and ends in a text box, after which k_c_ok alone must
    // be the default.
    for (const char* name : {"k_c_ok", "k_c_mehr", "k_c_heute", "k_t_tag"})
        finde<QWidget>(QLatin1String(name))->setFocus();
    for (QPushButton* knopf : form->findChildren<QPushButton*>())
        EXPECT_EQ(knopf->isDefault(), knopf->objectName() == QLatin1String("k_c_ok")) << knopf->objectName().toStdString();
}
