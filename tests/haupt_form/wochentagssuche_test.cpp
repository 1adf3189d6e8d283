// The search for the next or last date on which a day falls on a weekday.
#include "fenster_fixture.h"

namespace {

// These are positions in the window's lists, not free values. In the month list 0 stands for any
// month and each month sits at its own number; in the weekday list Sunday is 0 and Friday 5.
// `egal` and `sonntag` are both 0 but go to different lists.
constexpr int egal = 0;
constexpr int februar = 2;
constexpr int april = 4;
constexpr int freitag = 5;
constexpr int sonntag = 0;

struct Suche : Fall {
    // Day, month and year as typed text, in the order in which gehe_zu takes them.
    std::array<const char*, 3> ausgang;
    bool rueckwaerts;
    int tag;  // day of the month
    int monat;
    int wochentag;
    const char* ergebnis;
};

using SucheTest = Tabelle<Suche, HauptFormTest>;

}  // namespace

TEST_P(SucheTest, FindsTheNextMatchingDate)
{
    const Suche& s = GetParam();
    starten("15.03.2001");
    // The search runs from the current date, so the window is first moved from the common start
    // date to the row's own; all choices must stand before the click that searches.
    gehe_zu(s.ausgang[0], s.ausgang[1], s.ausgang[2]);
    option("k_o_letztes")->setChecked(s.rueckwaerts);
    // The day list counts from 0, so day 13 is entry 12. The month needs no such shift, because
    // entry 0 is taken by "any month".
    liste("k_k_ausw_tag")->setCurrentIndex(s.tag - 1);
    liste("k_k_ausw_monat")->setCurrentIndex(s.monat);
    liste("k_k_ausw_wotag")->setCurrentIndex(s.wochentag);
    klicken("k_c_zeigen3");

    EXPECT_EQ(form->zustand().aktuelles_datum, s.ergebnis);
    // The first two characters of the expected date are its day: "13.04.2001" gives "13.", which
    // the headline must begin with.
    EXPECT_EQ(headline().substr(0, 3), std::string(s.ergebnis, 2) + ".");
    // Stops the test here if no cell or several are marked, since the next line reads the first
    // element.
    ASSERT_EQ(markierte_zellen().size(), 1u);
    EXPECT_EQ(zelle(markierte_zellen()[0])->text_wert(), std::to_string(tag_von(s.ergebnis)));
    EXPECT_TRUE(aufzeichnung.meldungen.empty());
    // The busy display must have been switched on exactly once and be off again when the search is
    // over.
    EXPECT_EQ(aufzeichnung.beschaeftigt_eingeschaltet, 1);
    EXPECT_FALSE(aufzeichnung.beschaeftigt_an);
}

// The start date is no candidate: 13.04.2001 is itself a Friday, yet the search from it gives
// 13.07.2001, or 13.10.2000 backwards. Dates that do not exist are passed over: the 31st skips the
// short months, and 29 February waits for leap years. Weekdays of that day normally repeat after
// 28 years, but 2100 is no leap year, so from 2088 it takes 40.
INSTANTIATE_TEST_SUITE_P(
    Suchen, SucheTest,
    ::testing::Values(
        Suche{"the preset finds the next Friday the 13th", {"5", "1", "2001"}, false, 13, egal, freitag,
              "13.04.2001"},
        Suche{"the current date itself is never found", {"13", "4", "2001"}, false, 13, egal, freitag,
              "13.07.2001"},
        Suche{"backwards", {"13", "4", "2001"}, true, 13, egal, freitag, "13.10.2000"},
        Suche{"29 February on a Friday, 28 years on", {"1", "3", "2008"}, false, 29, februar, freitag,
              "29.02.2036"},
        Suche{"29 February on a Sunday, 40 years on over 2100", {"1", "3", "2088"}, false, 29, februar, sonntag,
              "29.02.2128"},
        Suche{"the 30th of April searches normally", {"5", "1", "2001"}, false, 30, april, freitag, "30.04.2004"},
        Suche{"the 31st of any month finds only long months", {"5", "1", "2001"}, false, 31, egal, freitag,
              "31.08.2001"}),
    NachFall());

namespace {

// There is no weekday here: the day does not exist in the month, whatever weekday is chosen, so
// the test leaves that list as it is.
struct Unmoeglich : Fall {
    int tag;
    int monat;
    const char* meldung;
};

using UnmoeglichTest = Tabelle<Unmoeglich, HauptFormTest>;

}  // namespace

TEST_P(UnmoeglichTest, ImpossibleDaysAreExplainedWithoutASearch)
{
    const Unmoeglich& u = GetParam();
    starten("15.03.2001");
    liste("k_k_ausw_tag")->setCurrentIndex(u.tag - 1);
    liste("k_k_ausw_monat")->setCurrentIndex(u.monat);
    klicken("k_c_zeigen3");

    ASSERT_EQ(aufzeichnung.meldungen.size(), 1u);
    EXPECT_EQ(aufzeichnung.meldungen[0].text, u.meldung);
    EXPECT_EQ(aufzeichnung.meldungen[0].symbol, Dienste::Symbol::information);
    // One entry for the one message: the busy display was off while the message was up.
    EXPECT_EQ(aufzeichnung.beschaeftigt_bei_meldung, std::vector<bool>{false});
    EXPECT_EQ(form->zustand().aktuelles_datum, "15.03.2001");
    EXPECT_TRUE(markierte_zellen().empty()) << "the highlight stays off until the next redraw";
}

// February answers 30 and 31 with the same text, built on 29 days, because 29 February can be
// searched for. April, June, September and November fail only for the 31st.
INSTANTIATE_TEST_SUITE_P(
    Tage, UnmoeglichTest,
    ::testing::Values(Unmoeglich{"30 February", 30, 2, "Der Monat Februar hat maximal\r\n                29 Tage!"},
                      Unmoeglich{"31 February names only February", 31, 2,
                                 "Der Monat Februar hat maximal\r\n                29 Tage!"},
                      Unmoeglich{"31 April", 31, 4, "Der Monat April hat nur\r\n            30 Tage!"},
                      Unmoeglich{"31 June", 31, 6, "Der Monat Juni hat nur\r\n            30 Tage!"},
                      Unmoeglich{"31 September", 31, 9, "Der Monat September hat nur\r\n            30 Tage!"},
                      Unmoeglich{"31 November", 31, 11, "Der Monat November hat nur\r\n            30 Tage!"}),
    NachFall());

namespace {

// A walk for Friday the 13th that leaves the range. The date and the window
// stay; `zaehler` holds the step that failed, `such_datum` the last candidate
// inside the range, or what it held before when the first step already failed.
struct Ausbruch : Fall {
    std::array<const char*, 3> ausgang;
    bool rueckwaerts;
    // Signed, in days from the start date: negative when the search runs backwards.
    std::int16_t zaehler;
    const char* such_datum;  // "" for none
};

using AusbruchTest = Tabelle<Ausbruch, HauptFormTest>;

// Turns a missing date into the empty string, so that the table can state "no candidate" as plain
// text.
std::string als_text(const std::optional<Datum>& datum)
{
    return datum ? datum_format(*datum, "dd.mm.yyyy") : "";
}

}  // namespace

TEST_P(AusbruchTest, AWalkThatLeavesTheRangeIsReportedAndChangesNothing)
{
    const Ausbruch& a = GetParam();
    starten("15.03.2001");
    gehe_zu(a.ausgang[0], a.ausgang[1], a.ausgang[2]);
    const std::string datum = form->zustand().aktuelles_datum;
    // Only the direction is set; day, month and weekday keep the preset, Friday the 13th of any
    // month.
    option("k_o_letztes")->setChecked(a.rueckwaerts);
    // Drops what starting and moving may have recorded, so that the single message counted below
    // is the search's own.
    aufzeichnung.meldungen.clear();
    aufzeichnung.beschaeftigt_bei_meldung.clear();
    const std::string vorher = headline();
    klicken("k_c_zeigen3");

    ASSERT_EQ(aufzeichnung.meldungen.size(), 1u);
    const std::string& text = aufzeichnung.meldungen[0].text;
    EXPECT_EQ(text.substr(text.size() - 2), " 5");
    EXPECT_EQ(aufzeichnung.meldungen[0].symbol, Dienste::Symbol::keins);
    EXPECT_EQ(aufzeichnung.beschaeftigt_bei_meldung, std::vector<bool>{false});
    EXPECT_EQ(form->zustand().aktuelles_datum, datum);
    EXPECT_EQ(headline(), vorher);
    EXPECT_EQ(form->zustand().zaehler, a.zaehler);
    EXPECT_EQ(als_text(form->zustand().such_datum), a.such_datum);
}

// From 01.12.9999, 30 steps reach 31.12.9999, the last candidate, and step 31 fails. Backwards
// from 20.01.100, 19 steps reach 01.01.100 and step -20 fails. Starting on a limit, the very first
// step fails and no candidate was ever stored.
INSTANTIATE_TEST_SUITE_P(
    Grenzen, AusbruchTest,
    ::testing::Values(
        Ausbruch{"no Friday the 13th after 01.12.9999", {"1", "12", "9999"}, false, 31, "31.12.9999"},
        Ausbruch{"none before 20.01.100", {"20", "1", "100"}, true, -20, "01.01.100"},
        Ausbruch{"the first step after the last day already fails", {"31", "12", "9999"}, false, 1, ""},
        Ausbruch{"the first step before the first day already fails", {"1", "1", "100"}, true, -1, ""}),
    NachFall());
