#include <gtest/gtest.h>

#include <QApplication>

#include "TestSupport.h"

// Widget tests draw offscreen unless the caller chose a platform (xvfb for screenshots).
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    orbalt::test::InitializeEphemeris(argc > 0 ? argv[0] : "");
    return RUN_ALL_TESTS();
}
