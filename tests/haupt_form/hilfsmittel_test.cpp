// What assistive technology receives as the calendar moves, seen through
// Qt's accessibility events: few, because few things change, and the new
// month's list true at once; and the bars' values, read and set from outside.
#include "fenster_fixture.h"
#include "oberflaeche/steuerelemente/ablagefeld.h"

#include <algorithm>

namespace {

using Ereignisse = std::vector<Zugangsereignisse::Ereignis>;

class HilfsmittelTest : public HauptFormTest {
protected:
    Rasterrahmen* raster() const { return finde<Rasterrahmen>(QStringLiteral("k_frame7")); }

    // The events of one key, the grid's posted report of its day included.
    Ereignisse nach_taste(QWidget* ziel, Qt::Key taste)
    {
        // The focus comes first and its events, posted ones included, get 200 ms to arrive. They
        // are then thrown away, so that what is returned belongs to the key alone. Announcements
        // in angesagt are not cleared here.
        ziel->setFocus();
        QTest::qWait(200);
        gesendet.ereignisse.clear();
        QTest::keyClick(ziel, taste);
        // Without this wait the grid's report, which is posted and not sent at once, would be
        // missing from the result.
        QTest::qWait(200);
        return gesendet.ereignisse;
    }

    // The source must match in full: for a day of the grid it is the spoken name with the calendar
    // week, for a control such as a bar its object name.
    static bool hat(const Ereignisse& ereignisse, QAccessible::Event art, const std::string& quelle)
    {
        return std::any_of(ereignisse.begin(), ereignisse.end(),
                           [&](const auto& e) { return e.art == art && e.quelle == quelle; });
    }
};

// Lists the events for a failure message, each with the number of its kind and its source.
std::string beschreiben(const Ereignisse& ereignisse)
{
    std::string text;
    for (const auto& e : ereignisse)
        text += "\n  " + std::to_string(e.art) + " " + e.quelle;
    return text;
}

}  // namespace

TEST_F(HilfsmittelTest, AGridKeyTellsTheNewDayAsTheListsFocusedItem)
{
    starten("15.05.2001");
    const Ereignisse ereignisse = nach_taste(raster(), Qt::Key_Right);
    EXPECT_TRUE(hat(ereignisse, QAccessible::Focus, "Mittwoch, 16. Mai 2001, Kalenderwoche 20")) << beschreiben(ereignisse);
    EXPECT_FALSE(std::any_of(ereignisse.begin(), ereignisse.end(),
                             [](const auto& e) { return e.art == QAccessible::ObjectDestroyed; }))
        << "the same month, the same items" << beschreiben(ereignisse);
    // A bound and not an exact count: it keeps a key from flooding the screen reader, yet leaves
    // room for a few events besides the focus.
    EXPECT_LE(ereignisse.size(), 4U) << beschreiben(ereignisse);
}

TEST_F(HilfsmittelTest, AKeyIntoAnotherMonthFocusesTheNewDayOfTheNewList)
{
    // The last day of May, so that one step to the right crosses into June.
    starten("31.05.2001");
    const Ereignisse ereignisse = nach_taste(raster(), Qt::Key_Right);
    EXPECT_TRUE(hat(ereignisse, QAccessible::Focus, "Freitag, 1. Juni 2001, Kalenderwoche 22")) << beschreiben(ereignisse);
    // The inner lambda holds its own copy of art, so the predicate stays valid after art_ist has
    // returned.
    const auto art_ist = [](QAccessible::Event art) { return [art](const auto& e) { return e.art == art; }; };
    const auto entfernt = std::find_if(ereignisse.begin(), ereignisse.end(), art_ist(QAccessible::ObjectDestroyed));
    // Has to stop the test here, since the next line dereferences the iterator.
    ASSERT_NE(entfernt, ereignisse.end()) << beschreiben(ereignisse);
    EXPECT_EQ(entfernt->quelle, "Donnerstag, 31. Mai 2001, Kalenderwoche 22") << "a day of the month left";
    // Compares positions in the same list. Were there no focus event, find_if would give end(),
    // and the check would fail as it should.
    EXPECT_GT(entfernt, std::find_if(ereignisse.begin(), ereignisse.end(), art_ist(QAccessible::Focus)))
        << "the change of items is told after the focus, which comes first" << beschreiben(ereignisse);
    EXPECT_EQ(std::count_if(ereignisse.begin(), ereignisse.end(), art_ist(QAccessible::ObjectDestroyed)), 1)
        << "one day told as removed stands for the month" << beschreiben(ereignisse);
    // Qt's bridge tells an added item at an index past the list's end.
    EXPECT_EQ(std::find_if(ereignisse.begin(), ereignisse.end(), art_ist(QAccessible::ObjectCreated)),
              ereignisse.end()) << beschreiben(ereignisse);
    EXPECT_TRUE(hat(ereignisse, QAccessible::ValueChanged, "k_sh_monat")) << "the month bar follows";
    QAccessibleInterface* liste = QAccessible::queryAccessibleInterface(raster());
    // May had 31 items; a count of 31 would mean that the old list is still being told.
    EXPECT_EQ(liste->childCount(), 30) << "June's days, as the focus arrives";
    EXPECT_EQ(liste->focusChild()->text(QAccessible::Name).toStdString(), "Freitag, 1. Juni 2001, Kalenderwoche 22");
    EXPECT_FALSE(std::any_of(ereignisse.begin(), ereignisse.end(),
                             [](const auto& e) { return e.quelle.starts_with("k_l_tage") || e.quelle.starts_with("k_l_kw"); }))
        << "the cells' new captions are the list's new items, no change of their own" << beschreiben(ereignisse);
    EXPECT_LE(ereignisse.size(), 5U) << beschreiben(ereignisse);
}

TEST_F(HilfsmittelTest, AStepOnABarChangesItsValueNotItsName)
{
    starten("31.05.2001");
    const Ereignisse ereignisse = nach_taste(leiste("k_sh_monat"), Qt::Key_Right);
    EXPECT_TRUE(hat(ereignisse, QAccessible::ValueChanged, "k_sh_monat")) << beschreiben(ereignisse);
    EXPECT_FALSE(hat(ereignisse, QAccessible::NameChanged, "k_sh_monat")) << beschreiben(ereignisse);
    // June has no 31st, so the step from 31 May lands on the 30th. As nothing has cleared
    // angesagt, this also shows that neither the start nor the focus on the bar was announced.
    EXPECT_EQ(angesagt, std::vector<std::string>{"Sonnabend, 30. Juni 2001"});
    EXPECT_LE(ereignisse.size(), 4U) << beschreiben(ereignisse);
}

TEST_F(HilfsmittelTest, TheGridReachedAfterABarStepTellsThatItsItemsChanged)
{
    starten("31.05.2001");
    // The grid must have had the focus while May was shown; the item it later tells as removed is
    // the day of that time.
    raster()->setFocus();
    QTest::qWait(200);
    nach_taste(leiste("k_sh_monat"), Qt::Key_Right);
    // Drops the events of the bar's step, so that those below come from reaching the grid.
    gesendet.ereignisse.clear();
    raster()->setFocus();
    QTest::qWait(200);
    EXPECT_TRUE(hat(gesendet.ereignisse, QAccessible::Focus, "Sonnabend, 30. Juni 2001, Kalenderwoche 26"))
        << beschreiben(gesendet.ereignisse);
    EXPECT_TRUE(hat(gesendet.ereignisse, QAccessible::ObjectDestroyed, "Donnerstag, 31. Mai 2001, Kalenderwoche 22"))
        << beschreiben(gesendet.ereignisse);
}

// A drop field is named by its caption, which labels it; the date it holds
// is its text, and a new date is a changed text with the name left alone.
TEST_F(HilfsmittelTest, ADropFieldKeepsItsNameAndHoldsItsDateAsText)
{
    starten("31.05.2001");
    klicken("k_c_mehr");
    auto* feld = finde<Ablagefeld>(QStringLiteral("k_l_datdiff_1"));
    QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(feld);
    const auto beschriftungen = zugang->relations(QAccessible::Label);
    // Guards the front() below, which an empty list does not allow.
    ASSERT_EQ(beschriftungen.size(), 1);
    EXPECT_EQ(beschriftungen.front().first->text(QAccessible::Name), QStringLiteral("Datum1:"));

    // Space puts the calendar's current date, 31.05.2001, into the field.
    const Ereignisse ereignisse = nach_taste(feld, Qt::Key_Space);
    EXPECT_TRUE(hat(ereignisse, QAccessible::TextUpdated, "k_l_datdiff_1")) << beschreiben(ereignisse);
    EXPECT_FALSE(hat(ereignisse, QAccessible::NameChanged, "k_l_datdiff_1")) << beschreiben(ereignisse);
    // The name has no colon, unlike the text of the caption that labels the field.
    EXPECT_EQ(zugang->text(QAccessible::Name), QStringLiteral("Datum1"));
    EXPECT_EQ(zugang->textInterface()->text(0, zugang->textInterface()->characterCount()),
              QStringLiteral("31.05.2001"));
    EXPECT_EQ(angesagt, std::vector<std::string>{"Datum1 31.05.2001"});
}

struct Leistenwert : Fall {
    const char* leiste;
    // The range and the value as the bar reports them at the start, on 31.05.2001.
    int minimum, maximum, wert;
    const char* werttext;
    // The value set from outside; it may lie beyond the range.
    int gesetzt;
    const char* headline;
};

using LeistenwertTest = Tabelle<Leistenwert, HauptFormTest>;

TEST_P(LeistenwertTest, IsReadAndSetThroughTheValueInterface)
{
    const Leistenwert& l = GetParam();
    starten("31.05.2001");
    QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(leiste(l.leiste));
    QAccessibleValueInterface* wert = zugang->valueInterface();
    ASSERT_NE(wert, nullptr);
    EXPECT_EQ(wert->minimumValue().toInt(), l.minimum);
    EXPECT_EQ(wert->maximumValue().toInt(), l.maximum);
    EXPECT_EQ(wert->minimumStepSize().toInt(), 1);
    EXPECT_EQ(wert->currentValue().toInt(), l.wert);
    // The text may differ from the number: the month bar has the value 5 and reads "Mai".
    EXPECT_EQ(zugang->text(QAccessible::Value).toStdString(), l.werttext);

    wert->setCurrentValue(l.gesetzt);
    EXPECT_EQ(headline(), l.headline) << "the calendar follows the value as it follows the keys";
    // A value out of range ends at the nearest bound: 12000 with a range of 100 to 9999 gives
    // 9999, and the headline shows 31. Mai 9999.
    EXPECT_EQ(wert->currentValue().toInt(), std::clamp(l.gesetzt, l.minimum, l.maximum));
}

// The year rows keep 31 May, which exists in each year; the month row goes from 5 to 6 and so also
// shows the day cut from 31 to 30.
INSTANTIATE_TEST_SUITE_P(
    Leisten, LeistenwertTest,
    ::testing::Values(Leistenwert{"year bar", "k_sh_jahr", 100, 9999, 2001, "2001", 2004, "31. Mai 2004"},
                      Leistenwert{"year bar beyond its end", "k_sh_jahr", 100, 9999, 2001, "2001", 12000,
                                  "31. Mai 9999"},
                      Leistenwert{"month bar, read as the month's name", "k_sh_monat", 1, 12, 5, "Mai", 6,
                                  "30. Juni 2001"}),
    NachFall());
