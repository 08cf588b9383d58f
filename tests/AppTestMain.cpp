#include <gtest/gtest.h>

#include <QCoreApplication>

#include "TestSupport.h"

// The application layer's tests run headless: view models, services and documents need
// an event loop and no display.
int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    orbalt::test::InitializeEphemeris(argc > 0 ? argv[0] : "");
    return RUN_ALL_TESTS();
}
