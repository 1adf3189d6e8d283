// What an assistive tool may send the program's accessible objects: any
// offset, range, index, point or value, hostile or careless. Every object of
// the main window answers each with an empty or clamped result and changes
// nothing that a person could not change.
#include "fenster_fixture.h"
#include "oberflaeche/vorlesen/raster_zugang.h"
#include "oberflaeche/vorlesen/zugangstext.h"

#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <ostream>

namespace {

// Every accessible object reachable from `wurzel`, `wurzel` first.
std::vector<QAccessibleInterface*> alle_zugaenge(QAccessibleInterface* wurzel)
{
    // The list is also the queue: children are appended while the loop walks it, which visits the
    // tree level by level. It must go by index, because push_back may move the elements and would
    // leave an iterator or reference dangling. Null children are left out, so callers can use
    // every entry below the root unchecked.
    std::vector<QAccessibleInterface*> zugaenge{wurzel};
    for (std::size_t i = 0; i < zugaenge.size(); ++i)
        for (int k = 0; k < zugaenge[i]->childCount(); ++k)
            if (QAccessibleInterface* kind = zugaenge[i]->child(k))
                zugaenge.push_back(kind);
    return zugaenge;
}

// The program's own text, not one of Qt's objects.
QAccessibleTextInterface* eigener_text(QAccessibleInterface* zugang)
{
    // An object without a text interface gives null too, because dynamic_cast of a null pointer is
    // null. Callers therefore need one check for both cases.
    return dynamic_cast<Zugangstext*>(zugang->textInterface()) != nullptr ? zugang->textInterface() : nullptr;
}

// An object of the program's own with more than a caption: a text, the grid, a day.
bool ist_eigenes(QAccessibleInterface* zugang)
{
    const auto ist_raster = [](QAccessibleInterface* z) { return dynamic_cast<RasterZugang*>(z) != nullptr; };
    // A day is recognised by its parent, the grid, and not by a type of its own. The root may have
    // no parent, hence the null check before the cast.
    return eigener_text(zugang) != nullptr || ist_raster(zugang) ||
           (zugang->parent() != nullptr && ist_raster(zugang->parent()));
}

// Offsets around the text's ends and the ends of int.
std::vector<int> stellen(int laenge)
{
    // For a text of length 3 the middle values are 0, 1, 2, 3 and 4: inside, at the end and one
    // past it. For an empty text some of them coincide, which only repeats a check.
    return {INT_MIN, INT_MIN + 1, -2, -1, 0, 1, laenge - 1, laenge, laenge + 1, INT_MAX - 1, INT_MAX};
}

std::string name_von(QAccessibleInterface* zugang)
{
    // Not every accessible object has a QObject behind it; those without one are named by what a
    // screen reader reads.
    const QObject* objekt = zugang->object();
    return (objekt != nullptr ? objekt->objectName() : zugang->text(QAccessible::Name)).toStdString();
}

// What a person sees of every object: its texts and values.
std::vector<std::string> zustand(const std::vector<QAccessibleInterface*>& zugaenge)
{
    // One string for each object, in the order of the list. Two snapshots of the same list can be
    // compared directly, and a difference shows in the object's own entry.
    std::vector<std::string> gesehen;
    for (QAccessibleInterface* zugang : zugaenge) {
        std::string eintrag = name_von(zugang) + "|" + zugang->text(QAccessible::Name).toStdString() + "|" +
                              zugang->text(QAccessible::Value).toStdString();
        // Text and value interfaces are optional, so each is asked for and added only where it
        // exists.
        if (QAccessibleTextInterface* text = zugang->textInterface())
            eintrag += "|" + text->text(0, text->characterCount()).toStdString();
        if (QAccessibleValueInterface* wert = zugang->valueInterface())
            eintrag += "|" + wert->currentValue().toString().toStdString();
        gesehen.push_back(eintrag);
    }
    return gesehen;
}

class ZugangsargumenteTest : public HauptFormTest {
protected:
    // The main window with its second row of controls shown.
    std::vector<QAccessibleInterface*> fenster_zugaenge()
    {
        starten("31.05.2001");
        klicken("k_c_mehr");
        // Collected after the click, so the walk sees the expanded window. The pointers belong to
        // Qt's accessibility cache and must not be deleted by a test.
        return alle_zugaenge(QAccessible::queryAccessibleInterface(form.get()));
    }
};

// A read of the item before, at or after an offset gives nothing, or a part
// of the text between ends that lie in the text.
using Lesen = QString (QAccessibleTextInterface::*)(int, QAccessible::TextBoundaryType, int*, int*) const;
// The pointer to member lets one check serve the reads before, at and after an offset, which share
// a signature.
void pruefe_teil(QAccessibleTextInterface* text, Lesen lesen, int stelle, QAccessible::TextBoundaryType grenze,
                 const std::string& wo)
{
    const QString ganz = text->text(0, text->characterCount());
    int anfang = 0;
    int ende = 0;
    const QString teil = (text->*lesen)(stelle, grenze, &anfang, &ende);
    // With nothing read, the two ends are not judged.
    if (teil.isEmpty())
        return;
    // A failed ASSERT leaves only this helper, so the comparison below never runs with bad ends,
    // while the calling test goes on to its next offset.
    ASSERT_TRUE(anfang >= 0 && anfang <= ende && ende <= ganz.size()) << wo << " [" << anfang << ", " << ende << ")";
    EXPECT_EQ(teil, ganz.mid(anfang, ende - anfang)) << wo;
}

}  // namespace

TEST_F(ZugangsargumenteTest, EveryTextReadGivesAPartOfTheTextOrNothing)
{
    const auto zugaenge = fenster_zugaenge();
    const auto vorher = zustand(zugaenge);
    // Counts the texts really examined. If the cast in eigener_text stopped matching, the loop
    // would skip everything and pass without a check; the lower bound at the end prevents that.
    int gelesen = 0;
    for (QAccessibleInterface* zugang : zugaenge) {
        QAccessibleTextInterface* text = eigener_text(zugang);
        if (text == nullptr)
            continue;
        ++gelesen;
        const QString ganz = text->text(0, text->characterCount());
        const int laenge = static_cast<int>(ganz.size());
        const std::string name = name_von(zugang);
        for (int a : stellen(laenge)) {
            for (int b : stellen(laenge)) {
                const QString teil = text->text(a, b);
                // The part may be no longer than the range asked for. The subtraction is done in
                // long long because INT_MAX - INT_MIN overflows int. A reversed range such as 2 to
                // 1 gives a bound of 0, so the answer must be empty.
                EXPECT_TRUE(ganz.contains(teil) && teil.size() <= std::max(0LL, static_cast<long long>(b) - a))
                    << name << " text(" << a << ", " << b << ")";
            }
            for (auto grenze : {QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
                                QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary}) {
                const std::string wo = name + " at " + std::to_string(a) + " by " + std::to_string(grenze);
                pruefe_teil(text, &QAccessibleTextInterface::textBeforeOffset, a, grenze, wo + " before");
                pruefe_teil(text, &QAccessibleTextInterface::textAtOffset, a, grenze, wo);
                pruefe_teil(text, &QAccessibleTextInterface::textAfterOffset, a, grenze, wo + " after");
            }
            int anfang = 0;
            int ende = 0;
            // The attributes themselves are not compared; only the ends of the run must lie in the
            // text, even for an offset that does not exist.
            text->attributes(a, &anfang, &ende);
            EXPECT_TRUE(anfang >= 0 && anfang <= ende && ende <= laenge) << name << " attributes at " << a;
            // Here `a` is the number of a selection, not an offset.
            text->selection(a, &anfang, &ende);
            EXPECT_TRUE(anfang >= 0 && anfang <= ende && ende <= laenge) << name << " selection " << a;
            // Only offsets without a character are checked; where there is one, its rectangle
            // depends on font and layout.
            if (!textstelle::gibt_es(a, laenge)) {
                EXPECT_TRUE(text->characterRect(a).isEmpty()) << name << " has no character at " << a;
            }
            // Uses the same number for both coordinates. -1 means no character there; any other
            // answer must be an offset that exists.
            const int stelle = text->offsetAtPoint(QPoint(a, a));
            EXPECT_TRUE(stelle == -1 || textstelle::gibt_es(stelle, laenge)) << name << " at the point " << a;
            // Returns nothing to compare; the snapshot at the end shows whether it changed a text
            // or value.
            text->scrollToSubstring(a, INT_MAX);
        }
    }
    EXPECT_GE(gelesen, 8) << "labels, drop fields, bars";
    EXPECT_EQ(zustand(zugaenge), vorher) << "reading changes nothing";
}

struct Wortfall {
    const char* fall;
    const char* bezeichnung;
    int stelle;
    const char* wort;
    // Half-open: "Jahr" from 3 to 7 covers the characters 3, 4, 5 and 6.
    int anfang, ende;
};

// GoogleTest prints a parameter through this function and finds it by argument-dependent lookup,
// so it must stay in the namespace of its type. Without it a failure would show the raw bytes of
// the struct.
void PrintTo(const Wortfall& w, std::ostream* aus) { *aus << w.fall; }

class WortTest : public HauptFormTest, public ::testing::WithParamInterface<Wortfall> {};

// Where Qt's own reading of a word never returns, a label reads the word
// the offset touches.
TEST_P(WortTest, IsTheWordTheOffsetTouches)
{
    const Wortfall& w = GetParam();
    starten("31.05.2001");
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(bezeichnung(w.bezeichnung))->textInterface();
    int anfang = 0;
    int ende = 0;
    EXPECT_EQ(text->textAtOffset(w.stelle, QAccessible::WordBoundary, &anfang, &ende).toStdString(), w.wort);
    // Comparing pairs reports both ends in one failure.
    EXPECT_EQ(std::pair(anfang, ende), std::pair(w.anfang, w.ende));
}

// An offset at the end of a text still touches its last word, and -1 means that end, so 3 and -1
// both read "und". In the second label "<< " fills 0 to 3 and is read as an item of its own;
// offset 4 lies on the "a" of "Jahr", which begins at 3.
INSTANTIATE_TEST_SUITE_P(Zugangsargumente, WortTest,
                         ::testing::Values(Wortfall{"the end of the text", "k_l_bez1_3", 3, "und", 0, 3},
                                           Wortfall{"the end as -1", "k_l_bez1_3", -1, "und", 0, 3},
                                           Wortfall{"a start no word begins", "k_l_bez1_13", 0, "<< ", 0, 3},
                                           Wortfall{"inside a word", "k_l_bez1_13", 4, "Jahr", 3, 7}),
                         NachFall());

TEST_F(ZugangsargumenteTest, EveryChildIndexAndPointFindsAChildOrNone)
{
    const auto zugaenge = fenster_zugaenge();
    const auto vorher = zustand(zugaenge);
    for (QAccessibleInterface* zugang : zugaenge) {
        if (!ist_eigenes(zugang))
            continue;
        const std::string name = name_von(zugang);
        const int anzahl = zugang->childCount();
        // `anzahl` is the first index past the last child. The grid shows May with 31 days, so 31
        // and 32 are asked for there, along with the ends of int.
        for (int index : {INT_MIN, -1, anzahl, anzahl + 1, INT_MAX})
            EXPECT_EQ(zugang->child(index), nullptr) << name << " child " << index;
        EXPECT_EQ(zugang->indexOfChild(nullptr), -1) << name;
        EXPECT_EQ(zugang->indexOfChild(zugang), -1) << name << " is no child of its own";
        for (int x : {INT_MIN, -1, 0, INT_MAX})
            for (int y : {INT_MIN, 0, INT_MAX}) {
                QAccessibleInterface* kind = zugang->childAt(x, y);
                // A hit must be a child by the object's own account: what childAt returns,
                // indexOfChild has to find again.
                EXPECT_TRUE(kind == nullptr || zugang->indexOfChild(kind) >= 0) << name << " at " << x << ", " << y;
            }
        for (const auto& [ziel, beziehung] : zugang->relations(QAccessible::AllRelations))
            EXPECT_NE(ziel, nullptr) << name;
        // The results are not judged. The calls have to return for every object, and the snapshot
        // below must not differ afterwards.
        zugang->focusChild();
        zugang->rect();
        zugang->state();
    }
    EXPECT_EQ(zustand(zugaenge), vorher);
}

// A read-only text takes no selection, cursor or edit; an editable one holds
// them within its text.
TEST_F(ZugangsargumenteTest, EverySelectionAndCursorStaysInTheText)
{
    const auto zugaenge = fenster_zugaenge();
    const auto vorher = zustand(zugaenge);
    for (QAccessibleInterface* zugang : zugaenge) {
        QAccessibleTextInterface* text = eigener_text(zugang);
        if (text == nullptr)
            continue;
        const int laenge = text->characterCount();
        const std::string name = name_von(zugang);
        for (int a : stellen(laenge)) {
            // Even a refused or clamped move must leave the cursor at an offset that exists in the
            // text.
            text->setCursorPosition(a);
            EXPECT_TRUE(textstelle::gibt_es(text->cursorPosition(), laenge)) << name << " cursor to " << a;
            for (int b : stellen(laenge)) {
                // Three ways to select with the same two ends, in both orders and far outside the
                // text. The last call also uses `a` as the number of the selection, so that
                // argument leaves its range too. Only the selection that results is judged.
                text->setSelection(0, a, b);
                text->addSelection(a, b);
                text->setSelection(a, a, b);
                int anfang = 0;
                int ende = 0;
                text->selection(0, &anfang, &ende);
                EXPECT_TRUE(anfang >= 0 && anfang <= ende && ende <= laenge)
                    << name << " selection " << a << ", " << b << ": " << anfang << ", " << ende;
                EXPECT_TRUE(textstelle::gibt_es(text->cursorPosition(), laenge)) << name;
            }
            text->removeSelection(a);
        }
        // Checked after all attempts: a text that cannot be edited must not have kept any
        // selection. An editable one may still hold one.
        if (!zugang->state().editable) {
            EXPECT_EQ(text->selectionCount(), 0) << name;
        }
    }
    EXPECT_EQ(zustand(zugaenge), vorher) << "a selection or a cursor changes no text";
}

struct Bearbeitung {
    const char* fall;
    // Takes the interface only, so a row can make any single edit; the test supplies the box and
    // its text.
    std::function<void(QAccessibleEditableTextInterface*)> bearbeiten;
    const char* erwartet;  // in the year box, which held "12"
};

void PrintTo(const Bearbeitung& b, std::ostream* aus) { *aus << b.fall; }

class BearbeitungTest : public HauptFormTest, public ::testing::WithParamInterface<Bearbeitung> {};

// Before Qt 6.8 the box's accessible object is the program's own.
TEST_P(BearbeitungTest, ChangesAtMostWhatItsRangeClampedToTheTextCovers)
{
    const Bearbeitung& b = GetParam();
    starten("31.05.2001");
    einfuegen(textfeld("k_t_jahr"), "12");
    QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(textfeld("k_t_jahr"));
    // Where Qt supplies the object, its handling of such ranges is not under test, and the row is
    // reported as skipped, not as passed.
    if (eigener_text(zugang) == nullptr)
        GTEST_SKIP() << "Qt's own accessible object";
    b.bearbeiten(zugang->editableTextInterface());
    EXPECT_EQ(textfeld("k_t_jahr")->text_wert(), b.erwartet);
}

// Both ends are clamped to the text "12", that is to 0 to 2. Deleting from INT_MIN to 1 becomes 0
// to 1 and leaves "2"; deleting from 1 to INT_MAX becomes 1 to 2 and leaves "1". A reversed range
// covers nothing: a delete does nothing, and a replacement only inserts at its start, clamped to
// 2, which gives "123". A text too long for the box is refused whole, not cut, so "12" stays.
INSTANTIATE_TEST_SUITE_P(
    Zugangsargumente, BearbeitungTest,
    ::testing::Values(
        Bearbeitung{"a delete before the start", [](auto* feld) { feld->deleteText(INT_MIN, -1); }, "12"},
        Bearbeitung{"a delete past the end", [](auto* feld) { feld->deleteText(3, INT_MAX); }, "12"},
        Bearbeitung{"a reversed delete", [](auto* feld) { feld->deleteText(INT_MAX, INT_MIN); }, "12"},
        Bearbeitung{"a delete from the farthest start", [](auto* feld) { feld->deleteText(INT_MIN, 1); }, "2"},
        Bearbeitung{"a delete to the farthest end", [](auto* feld) { feld->deleteText(1, INT_MAX); }, "1"},
        Bearbeitung{"an insert before the start", [](auto* feld) { feld->insertText(INT_MIN, QStringLiteral("3")); }, "312"},
        Bearbeitung{"an insert past the end", [](auto* feld) { feld->insertText(INT_MAX, QStringLiteral("3")); }, "123"},
        Bearbeitung{"a replacement of a reversed range",
                    [](auto* feld) { feld->replaceText(INT_MAX, INT_MIN, QStringLiteral("3")); }, "123"},
        Bearbeitung{"a replacement beyond the box's limit",
                    [](auto* feld) { feld->replaceText(INT_MIN, INT_MAX, QString(100000, u'9')); }, "12"}),
    NachFall());

struct Wert {
    const char* fall;
    // A QVariant, as the interface takes it, so a row can also pass no value, a text or a double.
    QVariant gesetzt;
    std::optional<int> erwartet;  // of the year bar at 2001; none: unchanged
};

void PrintTo(const Wert& w, std::ostream* aus) { *aus << w.fall; }

// Built on ZugangsargumenteTest and not directly on the window fixture, because it needs the
// object list for its snapshot.
class WertTest : public ZugangsargumenteTest, public ::testing::WithParamInterface<Wert> {};

TEST_P(WertTest, IsTakenAsTheBarsNearestValueOrNotAtAll)
{
    const Wert& w = GetParam();
    const auto zugaenge = fenster_zugaenge();
    // Must be taken before the value is set; afterwards there would be nothing unchanged to
    // compare with.
    const auto vorher = zustand(zugaenge);
    QAccessibleValueInterface* wert = QAccessible::queryAccessibleInterface(leiste("k_sh_jahr"))->valueInterface();
    wert->setCurrentValue(w.gesetzt);
    // A value that is taken moves the year, and other objects may change with it, so only the bar
    // is compared. A refused one must leave every object as it was.
    if (w.erwartet)
        EXPECT_EQ(wert->currentValue().toInt(), *w.erwartet);
    else
        EXPECT_EQ(zustand(zugaenge), vorher);
}

// The bar runs from 100 to 9999. Infinity, 1e300 and INT_MIN have a nearest end and land on it,
// while NaN, an empty variant and a text have none and are refused. 2004.6 becomes 2005, which
// tells rounding from cutting off the fraction.
INSTANTIATE_TEST_SUITE_P(
    Zugangsargumente, WertTest,
    ::testing::Values(Wert{"not a number", std::numeric_limits<double>::quiet_NaN(), std::nullopt},
                      Wert{"no value", QVariant(), std::nullopt},
                      Wert{"a text", QStringLiteral("Jahr"), std::nullopt},
                      Wert{"infinity", std::numeric_limits<double>::infinity(), 9999},
                      Wert{"minus infinity", -std::numeric_limits<double>::infinity(), 100},
                      Wert{"beyond int", 1e300, 9999},
                      Wert{"the lowest int", INT_MIN, 100},
                      Wert{"a fraction", 2004.6, 2005}),
    NachFall());
