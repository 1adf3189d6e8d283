// The headline and the program's own week-number rule, shown month by month.
#include "fenster_fixture.h"

namespace {

// One month of the calendar: the date the program starts on, the headline it must give and the
// labels of the week column from top to bottom. The labels are compared as a whole vector, so a
// missing, extra or swapped label fails as well as a wrong one.
struct Woche : Fall {
    const char* tag;
    const char* headline;
    // Six entries in each row below, with the leading space and the dot the window shows; an empty
    // string is a row whose label is blank.
    std::vector<std::string> wochen;
};

using WochennummernTest = Tabelle<Woche, HauptFormTest>;

}  // namespace

TEST_P(WochennummernTest, ShowsTheWeekColumnOfTheMonth)
{
    starten(GetParam().tag);
    EXPECT_EQ(headline(), GetParam().headline);
    EXPECT_EQ(wochennummern(), GetParam().wochen);
}

// The rows pin down when counting starts: a year that begins from Monday to Thursday has week 1 in
// its first row, one that begins from Friday to Sunday leaves that label blank. So 1 February
// 2010, a Monday, follows four counted January rows and shows 5. Counting never wraps at the
// year's end, and labels go on below the last day: December 2009 ends in the row of 53, and the
// sixth still says 54.
INSTANTIATE_TEST_SUITE_P(
    Monate, WochennummernTest,
    ::testing::Values(
        Woche{"January 2001 begins on a Monday", "05.01.2001", "05. Januar 2001",
              {" 1.", " 2.", " 3.", " 4.", " 5.", " 6."}},
        Woche{"January 2009 begins on a Thursday", "01.01.2009", "01. Januar 2009",
              {" 1.", " 2.", " 3.", " 4.", " 5.", " 6."}},
        Woche{"January 2010 begins on a Friday: first label empty", "01.01.2010", "01. Januar 2010",
              {"", " 1.", " 2.", " 3.", " 4.", " 5."}},
        Woche{"January 2011 begins on a Saturday: first label empty", "01.01.2011", "01. Januar 2011",
              {"", " 1.", " 2.", " 3.", " 4.", " 5."}},
        Woche{"January 2006 begins on a Sunday: first label empty", "01.01.2006", "01. Januar 2006",
              {"", " 1.", " 2.", " 3.", " 4.", " 5."}},
        Woche{"February 2010 in a year that begins on a Friday", "01.02.2010", "01. Februar 2010",
              {" 5.", " 6.", " 7.", " 8.", " 9.", " 10."}},
        Woche{"May 2001 needs five rows, all six labels written", "01.05.2001", "01. Mai 2001",
              {" 18.", " 19.", " 20.", " 21.", " 22.", " 23."}},
        Woche{"August 2004 begins on a Sunday", "01.08.2004", "01. August 2004",
              {" 31.", " 32.", " 33.", " 34.", " 35.", " 36."}},
        Woche{"August 2010 is one above ISO 8601, as the rule intends", "01.08.2010", "01. August 2010",
              {" 31.", " 32.", " 33.", " 34.", " 35.", " 36."}},
        Woche{"December 2000 reaches 53", "01.12.2000", "01. Dezember 2000",
              {" 48.", " 49.", " 50.", " 51.", " 52.", " 53."}},
        Woche{"December 2001 shows 53 beside 31 December", "01.12.2001", "01. Dezember 2001",
              {" 48.", " 49.", " 50.", " 51.", " 52.", " 53."}},
        Woche{"December 2009 reaches 54", "01.12.2009", "01. Dezember 2009",
              {" 49.", " 50.", " 51.", " 52.", " 53.", " 54."}},
        Woche{"the headline day always has two digits", "01.03.2001", "01. März 2001",
              {" 9.", " 10.", " 11.", " 12.", " 13.", " 14."}}),
    NachFall());
