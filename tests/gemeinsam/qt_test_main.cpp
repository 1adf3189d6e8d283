// Window tests run real widgets on Qt's offscreen platform.
#include "oberflaeche/aussehen.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication anwendung(argc, argv);
    aussehen_einrichten(anwendung);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
