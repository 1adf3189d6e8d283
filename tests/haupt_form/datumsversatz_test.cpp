// The date a number of days after or before the current date.
#include "datum/fehler.h"
#include "datum/zahltext.h"
#include "fenster_fixture.h"
#include "haupt_form/versatzmeldung.h"

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Moves the current date by the count typed into k_t_in_vor and checks the date, the rewritten
// field and the message when the result leaves the range 01.01.100 to 31.12.9999. The options
// k_o_in and k_o_vor set the count's sign, and without either the typed sign holds. One table
// covers ordinary input, a second one counts of 15 to 309 digits, and single tests follow several
// steps in one window. A sum that fails ends with the range message and today as the current date.
// The order of the values here matters, as riesig_name uses them as an index.
enum class Richtung { keine, in, vor };

struct Versatz : Fall {
    std::array<const char*, 3> ausgang;  // day, month, year; today is 15.03.2001
    Richtung richtung;
    const char* eingabe;
    // The field is rewritten with the sign the option gives and a comma for the fraction: "1.5"
    // with k_o_vor becomes "-1,5".
    const char* feld_danach;
    const char* ergebnis;
    // True where the sum leaves the range; ergebnis is then today, whatever date the sum started
    // from.
    bool bereichsmeldung;
};

using VersatzTest = Tabelle<Versatz, HauptFormTest>;

}  // namespace

TEST_P(VersatzTest, MovesTheDateByTheSignedNumber)
{
    const Versatz& v = GetParam();
    starten("15.03.2001");
    gehe_zu(v.ausgang[0], v.ausgang[1], v.ausgang[2]);
    // Both options are set in each row, so Richtung::keine runs with neither of them checked.
    option("k_o_in")->setChecked(v.richtung == Richtung::in);
    option("k_o_vor")->setChecked(v.richtung == Richtung::vor);
    textfeld("k_t_in_vor")->setText(QString::fromUtf8(v.eingabe));
    klicken("k_c_zeigen2");

    EXPECT_EQ(textfeld("k_t_in_vor")->text_wert(), v.feld_danach);
    EXPECT_EQ(form->zustand().aktuelles_datum, v.ergebnis);
    EXPECT_EQ(leiste("k_sh_monat")->value(), monat_von(v.ergebnis));
    EXPECT_EQ(leiste("k_sh_jahr")->value(), jahr_von(v.ergebnis));
    // Stops the test here if no cell is marked, because the next line reads the first entry.
    ASSERT_EQ(markierte_zellen().size(), 1u);
    EXPECT_EQ(zelle(markierte_zellen()[0])->text_wert(), std::to_string(tag_von(v.ergebnis)));
    if (v.bereichsmeldung) {
        ASSERT_EQ(aufzeichnung.meldungen.size(), 1u);
        EXPECT_EQ(aufzeichnung.meldungen[0].text,
                  "   Das Datum darf nur zwischen dem\r\n01.01.100 und dem 31.12.9999 liegen!");
        EXPECT_EQ(aufzeichnung.meldungen[0].symbol, Dienste::Symbol::information);
    } else {
        // A row inside the range must stay silent, including those whose text had to be cleaned
        // first.
        EXPECT_TRUE(aufzeichnung.meldungen.empty());
    }
}

// Only the whole part of a count moves the date, cut toward zero: -1,5 goes one day back and -0,5
// none. Text that cannot be read further ends the number, so "1,5E+3" counts as 1. Month ends are
// crossed by days, not by months: 31 January 2001 plus 28 is 28 February, plus 30 is 2 March. The
// last rows leave the range on either side and expect the message.
INSTANTIATE_TEST_SUITE_P(
    Eingaben, VersatzTest,
    ::testing::Values(
        Versatz{"an empty field counts as zero", {"15", "3", "2001"}, Richtung::vor, "", "0", "15.03.2001", false},
        Versatz{"letters count as zero", {"15", "3", "2001"}, Richtung::in, "abc", "0", "15.03.2001", false},
        Versatz{"trailing letters go", {"15", "3", "2001"}, Richtung::in, "12abc", "12", "27.03.2001", false},
        Versatz{"before turns 10 negative", {"15", "3", "2001"}, Richtung::vor, "10", "-10", "05.03.2001", false},
        Versatz{"before keeps -10", {"15", "3", "2001"}, Richtung::vor, "-10", "-10", "05.03.2001", false},
        Versatz{"in turns -10 positive", {"15", "3", "2001"}, Richtung::in, "-10", "10", "25.03.2001", false},
        Versatz{"no option keeps the sign: forward", {"15", "3", "2001"}, Richtung::keine, "10", "10", "25.03.2001",
                false},
        Versatz{"no option keeps the sign: back", {"15", "3", "2001"}, Richtung::keine, "-10", "-10", "05.03.2001",
                false},
        Versatz{"zero before stays zero", {"15", "3", "2001"}, Richtung::vor, "0", "0", "15.03.2001", false},
        Versatz{"into a leap day", {"28", "2", "2000"}, Richtung::in, "1", "1", "29.02.2000", false},
        Versatz{"over the end of a short February", {"28", "2", "2001"}, Richtung::in, "1", "1", "01.03.2001",
                false},
        Versatz{"into another month", {"31", "1", "2001"}, Richtung::in, "30", "30", "02.03.2001", false},
        Versatz{"99999 days back", {"15", "3", "2001"}, Richtung::keine, "-99999", "-99999", "01.06.1727", false},
        Versatz{"99999 days on", {"15", "3", "2001"}, Richtung::in, "99999", "99999", "28.12.2274", false},
        Versatz{"a fraction before adds its whole part", {"15", "3", "2001"}, Richtung::vor, "1.5", "-1,5",
                "14.03.2001", false},
        Versatz{"a fraction in", {"15", "3", "2001"}, Richtung::in, "1.5", "1,5", "16.03.2001", false},
        Versatz{"half a day before changes nothing", {"15", "3", "2001"}, Richtung::vor, "0.5", "-0,5",
                "15.03.2001", false},
        Versatz{"a comma before a small power of ten ends the number", {"15", "3", "2001"}, Richtung::keine,
                "1,5E+3", "1", "16.03.2001", false},
        Versatz{"before, a comma before a small power of ten goes one day back", {"15", "3", "2001"}, Richtung::vor,
                "1,5E+3", "-1", "14.03.2001", false},
        Versatz{"a typed power of ten beyond the range stays whole", {"15", "3", "2001"}, Richtung::keine, "1E+16",
                "1E+16", "15.03.2001", true},
        Versatz{"past the last day: message, then today", {"31", "12", "9999"}, Richtung::in, "1", "1",
                "15.03.2001", true},
        Versatz{"before the first day: message, then today", {"1", "1", "100"}, Richtung::vor, "1", "-1",
                "15.03.2001", true},
        Versatz{"six nines before are not cut to five", {"15", "3", "2001"}, Richtung::vor, "999999", "-999999",
                "15.03.2001", true}),
    NachFall());

namespace {

// A count far beyond the range, however it came into the field: the range
// message and today, and the field keeps the count's own value.
struct Riesig {
    // How many nines the count has, not the count itself.
    int ziffern;
    bool negativ;
    Richtung richtung;
};

// GoogleTest finds this by the argument's namespace and uses it to show a row in its output;
// without it a failing row would appear as raw bytes.
void PrintTo(const Riesig& r, std::ostream* aus)
{
    *aus << (r.negativ ? "-" : "") << r.ziffern << " nines";
}

class RiesigeAnzahl : public HauptFormTest, public ::testing::WithParamInterface<Riesig> {};

}  // namespace

// Starts from 31 May while today is 15 March, so a date that merely stayed where it was cannot
// pass for the return to today.
TEST_P(RiesigeAnzahl, GivesTheRangeMessageAndToday)
{
    const Riesig& r = GetParam();
    starten("15.03.2001");
    gehe_zu("31", "5", "2001");
    option("k_o_in")->setChecked(r.richtung == Richtung::in);
    option("k_o_vor")->setChecked(r.richtung == Richtung::vor);
    const std::string anzahl = (r.negativ ? "-" : "") + std::string(static_cast<std::size_t>(r.ziffern), '9');
    // setze_text puts in counts far longer than the box lets a user type, the way the program
    // itself fills the field.
    textfeld("k_t_in_vor")->setze_text(anzahl);
    klicken("k_c_zeigen2");

    ASSERT_EQ(aufzeichnung.meldungen.size(), 1u);
    EXPECT_EQ(aufzeichnung.meldungen[0].text, "   Das Datum darf nur zwischen dem\r\n01.01.100 und dem 31.12.9999 liegen!");
    EXPECT_EQ(form->zustand().aktuelles_datum, "15.03.2001");
    EXPECT_EQ(headline(), "15. März 2001");
    // The same sign rule as for small counts: k_o_vor goes back, k_o_in goes on, and with neither
    // the typed sign decides. So fifteen nines typed with a minus come out positive under k_o_in.
    const bool zurueck = r.richtung == Richtung::vor || (r.richtung == Richtung::keine && r.negativ);
    // Compared as numbers, since the field may write a large count in another form than the row of
    // nines that went in.
    EXPECT_EQ(zahl_wert(textfeld("k_t_in_vor")->text_wert()), (zurueck ? -1 : 1) * std::fabs(zahl_wert(anzahl)));
}

namespace {

std::vector<Riesig> riesige_anzahlen()
{
    std::vector<Riesig> faelle;
    // Fifteen nines are the longest such row that a double holds exactly; sixteen already round to
    // 1E+16, and 309 come to nearly 1E+309, above the largest double. Each length runs with both
    // signs and all three directions, 30 cases in all.
    for (const int ziffern : {15, 16, 17, 20, 309})
        for (const bool negativ : {false, true})
            for (const Richtung richtung : {Richtung::keine, Richtung::in, Richtung::vor})
                faelle.push_back({ziffern, negativ, richtung});
    return faelle;
}

// GoogleTest takes only letters, digits and underscores in these names and needs each to be
// unique, so the sign is spelled out, as in "minus_15_nines_before".
std::string riesig_name(const ::testing::TestParamInfo<Riesig>& zeile)
{
    // Must keep the order of Richtung, whose value is the index.
    static constexpr const char* richtungen[] = {"no_option", "in", "before"};
    const Riesig& r = zeile.param;
    return std::string(r.negativ ? "minus_" : "") + std::to_string(r.ziffern) + "_nines_" +
           richtungen[static_cast<int>(r.richtung)];
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Anzahlen, RiesigeAnzahl, ::testing::ValuesIn(riesige_anzahlen()), riesig_name);

// The steps a user took: the program wrote "-999999", one character beyond
// the box's limit, and the user typed more nines after it.
TEST_F(HauptFormTest, AFieldTheProgramFilledTakesNoMoreDigits)
{
    starten("15.03.2001");
    gehe_zu("31", "5", "2001");
    option("k_o_vor")->setChecked(true);
    Textfeld* tage = textfeld("k_t_in_vor");
    tage->setze_text("999999");
    klicken("k_c_zeigen2");
    // The added minus sign makes seven characters, the state in which the typing below has to be
    // refused.
    ASSERT_EQ(tage->text_wert(), "-999999");

    // Puts the cursor behind the last nine and drops any selection, so the keys would append
    // instead of replacing the text.
    QTest::keyClick(tage, Qt::Key_End);
    QTest::keyClicks(tage, QStringLiteral("999999999"));
    EXPECT_EQ(tage->text_wert(), "-999999");
    klicken("k_c_zeigen2");
    EXPECT_EQ(aufzeichnung.meldungen.size(), 2u) << "the range message again";
    EXPECT_EQ(form->zustand().aktuelles_datum, "15.03.2001");
}

// The tool's own error routine: the failed step is abandoned, the range is
// told, today becomes the current date, and the steps after it lay out and
// announce today's month, not the month the sum started from.
TEST_F(HauptFormTest, AFailedSumIsToldAndTheToolGoesOnWithToday)
{
    starten("15.03.2001");
    // The last day of the range, so a count of 1 is enough to make the sum fail.
    gehe_zu("31", "12", "9999");
    option("k_o_in")->setChecked(true);
    textfeld("k_t_in_vor")->setze_text("1");
    // Drops what was announced on the way to 31.12.9999, so that only the click's own announcement
    // is compared.
    angesagt.clear();
    klicken("k_c_zeigen2");

    ASSERT_EQ(aufzeichnung.meldungen.size(), 1u);
    EXPECT_EQ(aufzeichnung.meldungen[0].text, "   Das Datum darf nur zwischen dem\r\n01.01.100 und dem 31.12.9999 liegen!");
    EXPECT_EQ(form->zustand().aktuelles_datum, "15.03.2001");
    EXPECT_EQ(headline(), "15. März 2001");
    // March 2001 ends in cell 33, in the fifth row, yet the sixth row has its number too.
    EXPECT_EQ(wochennummern(), (std::vector<std::string>{" 9.", " 10.", " 11.", " 12.", " 13.", " 14."}));
    EXPECT_EQ(markierte_zellen(), std::vector<int>{17}) << "March 2001 begins on a Thursday: day d in cell d + 2";
    EXPECT_EQ(angesagt, std::vector<std::string>{"Donnerstag, 15. März 2001"});
    EXPECT_EQ(textfeld("k_t_in_vor")->text_wert(), "1");

    // The count of 1 is still in the field and now succeeds: 15 March becomes the 16th, and the
    // single message stays the only one.
    klicken("k_c_zeigen2");
    EXPECT_EQ(form->zustand().aktuelles_datum, "16.03.2001") << "the next sum starts from today";
    EXPECT_EQ(aufzeichnung.meldungen.size(), 1u);
}

// No input reaches this through the window: the tool's steps fail with
// number 5 only. The message for any other failure is the routine's all the
// same.
TEST(Versatzmeldung, AnotherFailureIsToldByItsNumber)
{
    // Any number other than the range's gives the plain text with that number, here 13, and
    // nothing of the failure's own wording.
    EXPECT_EQ(versatzmeldung(Fehler(fehlernummer::kein_datum, "„x“ ist kein gültiges Datum"), "\r\n"),
              "ERROR 13 ist aufgetreten.");
}
