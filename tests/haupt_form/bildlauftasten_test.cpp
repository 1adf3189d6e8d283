// The keys of a focused scroll bar page as its arrows and its track do.
#include "fenster_fixture.h"

namespace {

// Presses one key on a focused scroll bar and reads the resulting date from the headline. Each row
// names today, the bar, the key and the headline expected, so one test body covers both bars. The
// date starts at today, and the key moves the bar's value, from which the month or the year of the
// date follows.
struct Bildlauftaste : Fall {
    const char* heute;
    const char* leiste;
    Qt::Key taste;
    const char* headline;
};

using BildlauftastenTest = Tabelle<Bildlauftaste, HauptFormTest>;

}  // namespace

TEST_P(BildlauftastenTest, KeysRunTheWayTheArrowsPointAndPageInLargeSteps)
{
    const Bildlauftaste& t = GetParam();
    starten(t.heute);
    // The bar is addressed directly, so a row tests what the bar makes of the key, not how the
    // focus got there.
    QTest::keyClick(leiste(t.leiste), t.taste);
    EXPECT_EQ(headline(), t.headline);
}

// The large step is five on the year bar and three on the month bar, and a step past an end is cut
// to that end: 102 - 5 stops at 100, 11 + 3 stops at 12. Starting on the 31st also shows the day
// being shortened: three months back from 31 May is February, which in 2001 ends on the 28th. A
// month bar at its end leaves the year alone.
INSTANTIATE_TEST_SUITE_P(
    Faelle, BildlauftastenTest,
    ::testing::Values(
        Bildlauftaste{"Left on the year bar goes a year back", "31.05.2001", "k_sh_jahr", Qt::Key_Left, "31. Mai 2000"},
        Bildlauftaste{"Up on the year bar goes a year back", "31.05.2001", "k_sh_jahr", Qt::Key_Up, "31. Mai 2000"},
        Bildlauftaste{"Right on the year bar goes a year on", "31.05.2001", "k_sh_jahr", Qt::Key_Right, "31. Mai 2002"},
        Bildlauftaste{"Down on the year bar goes a year on", "31.05.2001", "k_sh_jahr", Qt::Key_Down, "31. Mai 2002"},
        Bildlauftaste{"Page Up on the year bar goes five years back", "31.05.2001", "k_sh_jahr", Qt::Key_PageUp,
                      "31. Mai 1996"},
        Bildlauftaste{"Page Down on the year bar goes five years on", "31.05.2001", "k_sh_jahr", Qt::Key_PageDown,
                      "31. Mai 2006"},
        Bildlauftaste{"Left on the month bar goes a month back", "31.05.2001", "k_sh_monat", Qt::Key_Left,
                      "30. April 2001"},
        Bildlauftaste{"Right on the month bar goes a month on", "15.05.2001", "k_sh_monat", Qt::Key_Right,
                      "15. Juni 2001"},
        Bildlauftaste{"Page Up on the month bar goes three months back", "31.05.2001", "k_sh_monat", Qt::Key_PageUp,
                      "28. Februar 2001"},
        Bildlauftaste{"Page Down on the month bar goes three months on", "15.05.2001", "k_sh_monat", Qt::Key_PageDown,
                      "15. August 2001"},
        Bildlauftaste{"Left on the month bar in January stays there", "15.01.2001", "k_sh_monat", Qt::Key_Left,
                      "15. Januar 2001"},
        Bildlauftaste{"Page Down on the month bar stops at December", "15.11.2001", "k_sh_monat", Qt::Key_PageDown,
                      "15. Dezember 2001"},
        Bildlauftaste{"Page Up on the year bar stops at the year 100", "15.03.102", "k_sh_jahr", Qt::Key_PageUp,
                      "15. März 100"},
        Bildlauftaste{"Right on the year bar at 9999 stays there", "15.03.9999", "k_sh_jahr", Qt::Key_Right,
                      "15. März 9999"}),
    NachFall());
