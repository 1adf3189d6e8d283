// The menu bar by keyboard: F10 and a short Alt open it and show where they
// are, Esc leaves it, and the focus goes back to the control that had it, also
// after an item's window. A chord with Alt is never a short Alt, also when its
// keys reach the window late.
#include "fenster_fixture.h"

#include <QApplication>
#include <QMenuBar>
#include <QTimer>
#include <QWindow>
#include <vector>

namespace {

enum class Schritt { f10, alt_druecken, alt_loslassen, x_mit_alt, klick_mit_alt, rechts, eingabe, esc, klick_auf_info };

class MenuetastenTest : public HauptFormTest {
protected:
    QMenuBar* leiste() const { return form->menuBar(); }

    std::string aktiver_eintrag() const
    {
        const QAction* aktiv = leiste()->activeAction();
        return aktiv == nullptr ? "" : aktiv->objectName().toStdString();
    }

    // Keys go where the desktop sends them: to an open menu, else to the window.
    static QWindow* tastenziel(QWidget* fenster)
    {
        QWidget* menue = QApplication::activePopupWidget();
        return (menue != nullptr ? menue : fenster)->windowHandle();
    }

    void ausfuehren(Schritt schritt)
    {
        QWindow* ziel = tastenziel(form.get());
        switch (schritt) {
        case Schritt::f10:
            QTest::keyClick(ziel, Qt::Key_F10);
            break;
        // A pressed Alt carries its own modifier, a released one no longer.
        case Schritt::alt_druecken:
            QTest::keyPress(ziel, Qt::Key_Alt, Qt::AltModifier);
            break;
        case Schritt::alt_loslassen:
            QTest::keyRelease(ziel, Qt::Key_Alt, Qt::NoModifier);
            break;
        case Schritt::x_mit_alt:
            QTest::keyClick(ziel, Qt::Key_X, Qt::AltModifier);
            break;
        // A click reaches the window, as a key does, before its control.
        case Schritt::klick_mit_alt: {
            QWidget* ueberschrift = bezeichnung("k_l_datum_anzeige");
            QTest::mouseClick(ziel, Qt::LeftButton, Qt::AltModifier,
                              ueberschrift->mapTo(form.get(), ueberschrift->rect().center()));
            break;
        }
        case Schritt::rechts:
            QTest::keyClick(ziel, Qt::Key_Right);
            break;
        case Schritt::eingabe:
            QTest::keyClick(ziel, Qt::Key_Return);
            break;
        case Schritt::esc:
            QTest::keyClick(ziel, Qt::Key_Escape);
            break;
        case Schritt::klick_auf_info:
            QTest::mouseClick(leiste(), Qt::LeftButton, {},
                              leiste()->actionGeometry(finde<QAction>(QStringLiteral("mnu_info"))).center());
            break;
        }
        QCoreApplication::processEvents();
    }

    void ausfuehren(const std::vector<Schritt>& schritte)
    {
        for (Schritt schritt : schritte)
            ausfuehren(schritt);
    }

    // Whether the bar's active entry is drawn in the highlight's colour.
    bool aktiv_gezeichnet() const
    {
        const QImage bild = leiste()->grab(leiste()->actionGeometry(leiste()->activeAction())).toImage();
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                if (bild.pixelColor(x, y) == leiste()->palette().color(QPalette::Highlight))
                    return true;
        return false;
    }

    QWidget* knopf_ok() const { return finde<QWidget>(QStringLiteral("k_c_ok")); }

    // The keys go to the active window, the focus to "Datum in Zwischenablage".
    void starten_mit_fokus()
    {
        starten("31.05.2001");
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        knopf_ok()->setFocus();
    }
};

struct Oeffnen : Fall {
    std::vector<Schritt> schritte;
    // The bar's entry that is active afterwards; "" when the bar was not opened.
    const char* aktiv;
    // How many times Esc is pressed until the bar has been left.
    int esc_bis_verlassen;
};

using OeffnenTest = Tabelle<Oeffnen, MenuetastenTest>;

TEST_P(OeffnenTest, OpensOnlyByF10OrAnAloneAltAndEscGivesTheFocusBack)
{
    const Oeffnen& o = GetParam();
    starten_mit_fokus();

    ausfuehren(o.schritte);
    EXPECT_EQ(aktiver_eintrag(), o.aktiv);
    if (*o.aktiv != '\0') {
        EXPECT_TRUE(leiste()->hasFocus());
        EXPECT_TRUE(aktiv_gezeichnet());
        for (int i = 1; i < o.esc_bis_verlassen; ++i) {
            ausfuehren(Schritt::esc);
            EXPECT_NE(aktiver_eintrag(), "") << "left after Esc number " << i;
        }
        ausfuehren(Schritt::esc);
        EXPECT_EQ(aktiver_eintrag(), "");
    }
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), knopf_ok());
    // Esc on the bar is the bar's, not the cancel button's.
    EXPECT_EQ(aufzeichnung.beendet, 0);
}

using enum Schritt;

INSTANTIATE_TEST_SUITE_P(
    Faelle, OeffnenTest,
    ::testing::Values(
        // Its menu is open, and the first Esc closes it only.
        Oeffnen{"F10 opens the menu Datei", {f10}, "mnu_datei", 2},
        Oeffnen{"Right from the open menu goes on to an item on the bar", {f10, rechts}, "mnu_info", 1},
        Oeffnen{"Alt alone marks Datei", {alt_druecken, alt_loslassen}, "mnu_datei", 1},
        Oeffnen{"Alt alone a second time after Esc",
                {alt_druecken, alt_loslassen, esc, alt_druecken, alt_loslassen}, "mnu_datei", 1},
        Oeffnen{"Alt with a letter does not open it", {alt_druecken, x_mit_alt, alt_loslassen}, "", 0},
        Oeffnen{"Alt with a click does not open it", {alt_druecken, klick_mit_alt, alt_loslassen}, "", 0}),
    NachFall());

struct Eintragsfenster : Fall {
    std::vector<Schritt> schritte;
    const char* fenster;
};

using EintragsfensterTest = Tabelle<Eintragsfenster, MenuetastenTest>;

TEST_P(EintragsfensterTest, TheFocusIsBackWhereItWasOnceTheWindowHasClosed)
{
    const Eintragsfenster& e = GetParam();
    starten_mit_fokus();

    // Closes the item's window from within its modal loop.
    std::string geoeffnet;
    QTimer schliesser;
    schliesser.setInterval(0);
    QObject::connect(&schliesser, &QTimer::timeout, &schliesser, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            geoeffnet = modal->objectName().toStdString();
            modal->close();
            schliesser.stop();
        }
    });
    schliesser.start();
    ausfuehren(e.schritte);
    schliesser.stop();
    QCoreApplication::processEvents();

    EXPECT_EQ(geoeffnet, e.fenster);
    EXPECT_EQ(form->focusWidget(), knopf_ok());
    // Active again, the window hands its focus to that control.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    EXPECT_EQ(QApplication::focusWidget(), knopf_ok());
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, EintragsfensterTest,
    ::testing::Values(
        Eintragsfenster{"Info und Kontakt by F10", {f10, rechts, eingabe}, "Zeitfuchs_Info_Form"},
        Eintragsfenster{"weitere Produkte by Alt", {alt_druecken, alt_loslassen, rechts, rechts, eingabe},
                        "Zeitfuchs_Produkte_Form"},
        Eintragsfenster{"Info und Kontakt by the mouse", {klick_auf_info}, "Zeitfuchs_Info_Form"}),
    NachFall());

// A key as the window gets it. The window system hands on each press as a
// shortcut override the moment it reads it; the press and the release
// themselves come when their turn comes, behind the window system's queue
// and, while a screen reader listens, behind a round trip to it. So the
// override of a chord's Alt may come before the release of the last chord's.
// `zuvor`: the modifiers held before the key, as the window system reports
// them (Qt gives a modifier key's event the state after it).
struct Taste {
    QEvent::Type art;
    Qt::Key taste;
    Qt::KeyboardModifiers zuvor;
    bool wiederholt = false;
};

constexpr Qt::KeyboardModifiers alt = Qt::AltModifier;
constexpr Qt::KeyboardModifiers alt_ziffernblock = Qt::AltModifier | Qt::KeypadModifier;
const Taste alt_gelesen{QEvent::ShortcutOverride, Qt::Key_Alt, {}};
const Taste alt_unten{QEvent::KeyPress, Qt::Key_Alt, {}};
const Taste alt_oben{QEvent::KeyRelease, Qt::Key_Alt, alt};
const Taste alt_wiederholt{QEvent::KeyPress, Qt::Key_Alt, alt, true};
const Taste eingabe_gelesen{QEvent::ShortcutOverride, Qt::Key_Return, alt};
const Taste eingabe_unten{QEvent::KeyPress, Qt::Key_Return, alt};
const Taste eingabe_wiederholt{QEvent::KeyPress, Qt::Key_Return, alt, true};
const Taste eingabe_oben{QEvent::KeyRelease, Qt::Key_Return, alt};
const Taste eingabe_wiederholt_oben{QEvent::KeyRelease, Qt::Key_Return, alt, true};
const Taste enter_gelesen{QEvent::ShortcutOverride, Qt::Key_Enter, alt_ziffernblock};
const Taste enter_unten{QEvent::KeyPress, Qt::Key_Enter, alt_ziffernblock};
const Taste enter_oben{QEvent::KeyRelease, Qt::Key_Enter, alt_ziffernblock};
const Taste umschalt_unten{QEvent::KeyPress, Qt::Key_Shift, alt};
// A screen reader's bridge hands a key back with the state Qt gives it, so a
// modifier key comes with its own modifier turned over.
const Taste alt_unten_zurueck{QEvent::KeyPress, Qt::Key_Alt, alt};
const Taste alt_oben_zurueck{QEvent::KeyRelease, Qt::Key_Alt, {}};
const Taste alt_oben_mit_umschalt{QEvent::KeyRelease, Qt::Key_Alt, alt | Qt::ShiftModifier};

struct SpaeteTasten {
    const char* fall;
    std::vector<Taste> tasten;
    // How often the keys come one after the other.
    int runden;
    // Whether the bar's first entry is marked afterwards.
    bool markiert;
};

void PrintTo(const SpaeteTasten& s, std::ostream* aus)
{
    *aus << s.fall;
}

class SpaeteTastenTest : public MenuetastenTest, public ::testing::WithParamInterface<SpaeteTasten> {
protected:
    // As the window system and a screen reader deliver them: to the window,
    // which hands each to its focus or its open menu.
    void zustellen(const Taste& t)
    {
        QKeyEvent ereignis(t.art, t.taste, t.zuvor, QString(), t.wiederholt);
        QCoreApplication::sendEvent(tastenziel(form.get()), &ereignis);
        QCoreApplication::processEvents();
    }
};

TEST_P(SpaeteTastenTest, OnlyAnAltPressedAndReleasedWithNothingBetweenMarksTheBar)
{
    const SpaeteTasten& s = GetParam();
    starten_mit_fokus();
    QWidget* tag = textfeld("k_t_tag");
    klicken("k_c_mehr");
    tag->setFocus();
    QCoreApplication::processEvents();

    for (int runde = 1; runde <= s.runden; ++runde) {
        for (const Taste& t : s.tasten)
            zustellen(t);
        if (!s.markiert) {
            ASSERT_EQ(aktiver_eintrag(), "") << "after round " << runde;
        }
    }

    EXPECT_EQ(aktiver_eintrag(), s.markiert ? "mnu_datei" : "");
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), s.markiert ? static_cast<QWidget*>(leiste()) : tag);
    EXPECT_EQ(aufzeichnung.beendet, 0);
}

// Keys read while a menu was open still go to it when they come late, also
// once an earlier one of them has closed it.
TEST_F(SpaeteTastenTest, KeysReadWhileAMenuWasOpenGoWhereTheKeyboardIsOnceItHasClosed)
{
    starten_mit_fokus();
    ausfuehren({alt_druecken, alt_loslassen, eingabe});
    QWidget* menue = QApplication::activePopupWidget();
    ASSERT_NE(menue, nullptr);

    for (Qt::Key taste : {Qt::Key_Escape, Qt::Key_Escape, Qt::Key_Return, Qt::Key_Return})
        for (QEvent::Type art : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent ereignis(art, taste, Qt::NoModifier);
            QCoreApplication::sendEvent(menue->windowHandle(), &ereignis);
            QCoreApplication::processEvents();
        }

    EXPECT_FALSE(menue->isVisible());
    EXPECT_EQ(aktiver_eintrag(), "");
    EXPECT_EQ(QApplication::focusWidget(), knopf_ok());
    EXPECT_EQ(aufzeichnung.zwischenablage, "31.05.2001");
    EXPECT_EQ(aufzeichnung.beendet, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, SpaeteTastenTest,
    ::testing::Values(
        SpaeteTasten{"Alt and Enter with the next Alt read before this one's release",
                     {alt_unten, eingabe_gelesen, eingabe_unten, eingabe_oben, alt_gelesen, alt_oben}, 50, false},
        SpaeteTasten{"Alt and Enter on the keypad with the next Alt read before this one's release",
                     {alt_unten, enter_gelesen, enter_unten, enter_oben, alt_gelesen, alt_oben}, 50, false},
        SpaeteTasten{"Alt and Enter with the next chord read before any of this one's keys",
                     {alt_gelesen, eingabe_gelesen, alt_unten, eingabe_unten, eingabe_oben, alt_oben}, 50, false},
        SpaeteTasten{"Enter released after Alt",
                     {alt_gelesen, alt_unten, eingabe_gelesen, eingabe_unten, alt_oben, eingabe_oben}, 3, false},
        SpaeteTasten{"only the release of Enter between",
                     {alt_gelesen, alt_unten, eingabe_oben, alt_oben}, 3, false},
        SpaeteTasten{"Enter held with Alt",
                     {alt_gelesen, alt_unten, eingabe_gelesen, eingabe_unten, eingabe_wiederholt_oben,
                      eingabe_wiederholt, eingabe_wiederholt_oben, eingabe_wiederholt, eingabe_oben, alt_oben},
                     3, false},
        SpaeteTasten{"Alt held on past Enter, repeating",
                     {alt_gelesen, alt_unten, eingabe_gelesen, eingabe_unten, eingabe_oben, alt_wiederholt,
                      alt_wiederholt, alt_oben},
                     3, false},
        SpaeteTasten{"Alt and Shift", {alt_gelesen, alt_unten, umschalt_unten, alt_oben_mit_umschalt}, 1, false},
        SpaeteTasten{"Alt released while another modifier is still held",
                     {alt_gelesen, alt_unten, alt_oben_mit_umschalt}, 1, false},
        SpaeteTasten{"Alt alone, late", {alt_gelesen, alt_unten, alt_oben}, 1, true},
        SpaeteTasten{"Alt alone, handed back by a screen reader", {alt_gelesen, alt_unten_zurueck, alt_oben_zurueck},
                     1, true},
        SpaeteTasten{"Alt and Enter, handed back by a screen reader",
                     {alt_unten_zurueck, eingabe_gelesen, eingabe_unten, eingabe_oben, alt_gelesen, alt_oben_zurueck},
                     50, false},
        SpaeteTasten{"Alt alone, late, with the next Alt read before its release",
                     {alt_gelesen, alt_unten, alt_gelesen, alt_oben}, 1, true}),
    NachFall());

}  // namespace
