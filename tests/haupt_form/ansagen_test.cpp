// What a screen reader is told as results appear, away from the focus: each
// result once, after the event that produced it.
#include "fenster_fixture.h"

#include "oberflaeche/steuerelemente/ablagefeld.h"

namespace {

using Ansagen = std::vector<std::string>;

class AnsagenTest : public HauptFormTest {
protected:
    // Field 1 is announced as Datum1 and field 2 as Datum2.
    Ablagefeld* feld(int nummer) const { return finde<Ablagefeld>(QStringLiteral("k_l_datdiff_%1").arg(nummer)); }

    // What the next step announces.
    template <class Schritt>
    Ansagen nach(Schritt schritt)
    {
        // Drops what starting and earlier steps announced. The tests compare the entire returned
        // list, so a result said twice fails just like one not said at all.
        angesagt.clear();
        schritt();
        return angesagt;
    }
};

}  // namespace

TEST_F(AnsagenTest, EachToolsResultIsSaidOnce)
{
    starten("31.05.2001");
    EXPECT_EQ(nach([this] { klicken("k_c_ok"); }), Ansagen{"31.05.2001 kopiert"});
    EXPECT_EQ(nach([this] { gehe_zu("13", "4", "2001"); }), Ansagen{"Freitag, 13. April 2001"})
        << "the bars that Zeigen sets say nothing of their own";
    // Brings the current date back to 31 May, which the drop field and the day offset below start
    // from.
    EXPECT_EQ(nach([this] { klicken("k_c_heute"); }), Ansagen{"Donnerstag, 31. Mai 2001"});
    EXPECT_EQ(nach([this] { QTest::keyClick(feld(1), Qt::Key_Space); }), Ansagen{"Datum1 31.05.2001"});

    aufzeichnung.zwischenablage = "01.01.2002";
    // June to December have 214 days; one more reaches 1 January, hence 215. The spoken text
    // leaves out the blank that the label shows in the sign position.
    EXPECT_EQ(nach([this] { QTest::keyClick(feld(2), Qt::Key_V, Qt::ControlModifier); }),
              Ansagen{"Datum2 01.01.2002. 215 Tage"})
        << "the difference follows the date in one announcement, with its sign";
    aufzeichnung.zwischenablage = "kein Datum";
    EXPECT_EQ(nach([this] { QTest::keyClick(feld(1), Qt::Key_V, Qt::ControlModifier); }),
              Ansagen{"Kein Datum in der Zwischenablage"})
        << "a text that is no date changes nothing but is said";

    // An offset of -1 counts back from 31 May. Filling the drop fields in between has not moved
    // the current date.
    textfeld("k_t_in_vor")->setze_text("-1");
    EXPECT_EQ(nach([this] { klicken("k_c_zeigen2"); }), Ansagen{"Mittwoch, 30. Mai 2001"});
    // 13 June 2001 is a Wednesday, so 13 July is the first Friday the 13th after 30 May.
    EXPECT_EQ(nach([this] { klicken("k_c_zeigen3"); }), Ansagen{"Freitag, 13. Juli 2001"});
}

TEST_F(AnsagenTest, OneDayApartIsOneDay)
{
    starten("31.05.2001");
    QTest::keyClick(feld(1), Qt::Key_Space);
    aufzeichnung.zwischenablage = "30.05.2001";
    // The singular goes by the size of the difference, not its sign: -1 is "Tag" as well.
    EXPECT_EQ(nach([this] { QTest::keyClick(feld(2), Qt::Key_V, Qt::ControlModifier); }),
              Ansagen{"Datum2 30.05.2001. -1 Tag"});
}

TEST_F(AnsagenTest, TheProgramsOwnSetsSayNothing)
{
    starten("31.05.2001");
    EXPECT_EQ(nach([this] { leiste("k_sh_jahr")->setze_wert(2002); }), Ansagen{})
        << "a bar set by the program, not stepped by the user";
    // Building the month again shows the date that was already there, so there is no new result to
    // say.
    EXPECT_EQ(nach([this] { form->monat_aufbauen(); }), Ansagen{});
}
