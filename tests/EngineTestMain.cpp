/*
 * Runs the Google Test suite without a Qt application, once the ephemeris has its folder.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "TestSupport.h"

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    orbalt::test::InitializeEphemeris(argc > 0 ? argv[0] : "");
    return RUN_ALL_TESTS();
}
