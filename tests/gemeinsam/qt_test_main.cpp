// Window tests run real widgets on Qt's offscreen platform.
#include "oberflaeche/fenster/aussehen.h"
#include "oberflaeche/vorlesen/vorlesen.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication anwendung(argc, argv);
    aussehen_einrichten(anwendung);
    vorlesen::einrichten();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
