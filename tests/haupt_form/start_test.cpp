#include "fenster_fixture.h"

TEST_F(HauptFormTest, StartOn31May2001)
{
    starten("31.05.2001");
    EXPECT_EQ(headline(), "31. Mai 2001");
    EXPECT_EQ(zelle(31)->text_wert(), "31");
    EXPECT_EQ(markierte_zellen(), std::vector<int>{31});
}
