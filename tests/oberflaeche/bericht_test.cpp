// The standard report of a guarded handler.
#include "aufzeichnende_dienste.h"
#include "datum/fehler.h"
#include "oberflaeche/grundlagen/ereignis.h"

#include <gtest/gtest.h>

TEST(Bericht, ShowsTheDescriptionFollowedByTheNumberWithItsSignPosition)
{
    struct Fall {
        const char* fall;
        std::int32_t nummer;
        const char* text;
    };
    // The blank takes the place of the sign: 5 becomes " 5", while -3 brings its own minus and
    // gets no blank.
    for (const Fall& f : {Fall{"number 5 follows after a blank", 5, "Ungültig 5"},
                          Fall{"a negative number follows without a blank", -3, "Ungültig-3"}}) {
        // New for each case, so the count of one message does not include the case before.
        AufzeichnendeDienste aufzeichnung;
        std::string fehlertext;
        // The error ends inside bewacht(), which shows the report and leaves the same text in
        // fehlertext.
        bewacht(fehlertext, [&] { throw Fehler(f.nummer, "Ungültig"); });
        ASSERT_EQ(aufzeichnung.meldungen.size(), 1u) << f.fall;
        EXPECT_EQ(aufzeichnung.meldungen[0].text, f.text) << f.fall;
        EXPECT_EQ(aufzeichnung.meldungen[0].symbol, Dienste::Symbol::keins) << f.fall;
        EXPECT_EQ(fehlertext, f.text) << f.fall;
    }
}

TEST(Bericht, AHandlerThatSucceedsShowsNothing)
{
    AufzeichnendeDienste aufzeichnung;
    std::string fehlertext = "vorher";
    bewacht(fehlertext, [] {});
    EXPECT_TRUE(aufzeichnung.meldungen.empty());
    // A run without an error does not clear the text either; the earlier one stays.
    EXPECT_EQ(fehlertext, "vorher");
}
