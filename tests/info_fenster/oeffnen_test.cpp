/*
 * Opens the about and products windows from the main window, closes them in different ways and
 * checks that the main window comes back as it was. Opening blocks in the window's modal loop, so
 * each test first queues a zero-delay timer and then calls oeffnen; the timer's lambda runs inside
 * that loop, inspects the window and closes it. What it sees goes into locals captured by
 * reference, which the test checks once oeffnen has returned. The same table of openings serves
 * the closing test, combined with the ways to close, and the test that a second opening builds a
 * new window.
 */
#include "tests/haupt_form/fenster_fixture.h"

#include "oberflaeche/grundlagen/farben.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <ostream>
#include <tuple>
#include <vector>

namespace {

enum class Weg { info_knopf, info_menue, produkte_menue };
enum class Schliessen { ok, schliessfeld, esc };

struct Oeffnung : Fall {
    Weg weg;
    const char* fenster;
};

const Oeffnung oeffnungen[] = {
    {"InfoKnopf", Weg::info_knopf, "Zeitfuchs_Info_Form"},
    {"InfoMenue", Weg::info_menue, "Zeitfuchs_Info_Form"},
    {"ProdukteMenue", Weg::produkte_menue, "Zeitfuchs_Produkte_Form"},
};

const char* schliessen_name(Schliessen schliessen)
{
    switch (schliessen) {
    case Schliessen::ok:
        return "Ok";
    case Schliessen::schliessfeld:
        return "Schliessfeld";
    case Schliessen::esc:
        // Esc leaves the switch for the return below it, so that the function ends in a return
        // whatever value comes in.
        break;
    }
    return "Esc";
}

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the enum's raw
// bytes.
void PrintTo(Schliessen schliessen, std::ostream* aus)
{
    *aus << schliessen_name(schliessen);
}

// Looks through hidden top-level windows as well as visible ones, so nullptr means that no window
// of this name exists, not merely that none is shown. A widget of that name which is no dialog
// gives nullptr too.
QDialog* fenster_namens(const char* name)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name))
            return qobject_cast<QDialog*>(w);
    return nullptr;
}

class InfoFensterTest : public HauptFormTest {
protected:
    // Returns once the window it opens has been closed.
    void oeffnen(Weg weg)
    {
        switch (weg) {
            case Weg::info_knopf:
                klicken("k_c_info");
                break;
            case Weg::info_menue:
                form->findChild<QAction*>(QStringLiteral("mnu_info"))->trigger();
                break;
            case Weg::produkte_menue:
                form->findChild<QAction*>(QStringLiteral("mnu_produkte"))->trigger();
                break;
        }
    }
};

class OeffnenTest : public InfoFensterTest, public ::testing::WithParamInterface<std::tuple<Oeffnung, Schliessen>> {};

TEST_P(OeffnenTest, OpensModallyAndTheMainWindowShowsTheSameMonthAfterwards)
{
    const auto& [oeffnung, schliessen] = GetParam();
    starten("31.05.2001");
    // Clicked before the state below is recorded, so whatever this changes in the main window is
    // on both sides of the comparison.
    if (oeffnung.weg == Weg::info_knopf)
        klicken("k_c_mehr");
    const std::string headline_vorher = headline();
    const std::vector<std::string> zellen_vorher = zellentexte();
    const std::vector<int> markiert_vorher = markierte_zellen();

    QString modal;
    bool gefunden = false;
    bool offen_geblieben = false;
    // Runs inside the window's modal loop.
    QTimer::singleShot(0, form.get(), [&, oeffnung = oeffnung, schliessen = schliessen] {
        // If no modal window is active, modal stays empty and the comparison of names after the
        // loop fails.
        if (QWidget* w = QApplication::activeModalWidget())
            modal = w->objectName();
        QDialog* fenster = fenster_namens(oeffnung.fenster);
        if (fenster == nullptr)
            return;
        gefunden = fenster->isVisible();
        // Wiped behind the open window, so that only laying out the month anew
        // brings days and highlight back.
        for (int i = 0; i < raster::zellen; ++i) {
            zelle(i)->setze_text("");
            setze_hintergrund(*zelle(i), farbe::hellgrau);
        }
        switch (schliessen) {
        case Schliessen::ok:
            QTest::mouseClick(fenster->findChild<Schaltflaeche*>(QStringLiteral("Info_c_ok")), Qt::LeftButton);
            break;
        case Schliessen::schliessfeld:
            fenster->close();
            break;
        case Schliessen::esc:
            // With the focus on OK, which leaves Esc to its window.
            QTest::keyClick(fenster->findChild<Schaltflaeche*>(QStringLiteral("Info_c_ok")), Qt::Key_Escape);
            break;
        }
        // A window that ignores its OK would keep the loop, and the test, waiting.
        offen_geblieben = fenster->isVisible();
        if (offen_geblieben)
            fenster->close();
    });
    // Blocks until the window is closed, so the locals the lambda refers to are still alive when
    // it runs.
    oeffnen(oeffnung.weg);

    EXPECT_TRUE(gefunden);
    EXPECT_FALSE(offen_geblieben);
    EXPECT_EQ(modal.toStdString(), oeffnung.fenster);
    // Closing must destroy the window: one that was only hidden would still be found here.
    EXPECT_EQ(fenster_namens(oeffnung.fenster), nullptr);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(headline(), headline_vorher);
    EXPECT_EQ(zellentexte(), zellen_vorher);
    EXPECT_EQ(markierte_zellen(), markiert_vorher);
    EXPECT_TRUE(aufzeichnung.meldungen.empty());
}

// Joins both parameters, as in "InfoKnopf_Ok"; three openings and three ways to close give nine
// distinct names.
std::string fallname(const ::testing::TestParamInfo<OeffnenTest::ParamType>& fall)
{
    const auto& [oeffnung, schliessen] = fall.param;
    return std::string(oeffnung.fall) + "_" + schliessen_name(schliessen);
}

INSTANTIATE_TEST_SUITE_P(InfoFenster,
                         OeffnenTest,
                         ::testing::Combine(::testing::ValuesIn(oeffnungen),
                                            ::testing::Values(Schliessen::ok, Schliessen::schliessfeld,
                                                              Schliessen::esc)),
                         fallname);

using NeuesFensterTest = Tabelle<Oeffnung, InfoFensterTest>;

// A window kept and shown again would still carry the mark of its first
// opening, and whatever its user left in it.
TEST_P(NeuesFensterTest, EachOpeningMakesTheWindowAnew)
{
    const Oeffnung& oeffnung = GetParam();
    starten("31.05.2001");
    if (oeffnung.weg == Weg::info_knopf)
        klicken("k_c_mehr");
    std::vector<bool> schon_gesehen;
    for (int mal = 0; mal < 2; ++mal) {
        // Queued anew in each round, since a single-shot timer fires once and the next opening
        // needs its own closer.
        QTimer::singleShot(0, form.get(), [&] {
            QDialog* fenster = fenster_namens(oeffnung.fenster);
            if (fenster == nullptr)
                return;
            // The property is not declared by the class, so it is invalid until the line below
            // sets it on this very object.
            schon_gesehen.push_back(fenster->property("geoeffnet").isValid());
            fenster->setProperty("geoeffnet", true);
            fenster->close();
        });
        oeffnen(oeffnung.weg);
    }
    // A reused window would give {false, true}. A window that was not found adds no entry, so the
    // length check catches that as well.
    EXPECT_EQ(schon_gesehen, (std::vector<bool>{false, false}));
}

INSTANTIATE_TEST_SUITE_P(InfoFenster, NeuesFensterTest, ::testing::ValuesIn(oeffnungen),
                         NachFall());

}  // namespace
