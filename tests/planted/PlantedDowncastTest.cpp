// Planted faults, built only with ORBALT_PLANT_FAULTS=ON: under UndefinedBehaviorSanitizer
// each test must fail with the sanitizer's report of a downcast to a type the object does
// not have. A passing test means such a downcast in a test file goes unseen.

#include <gtest/gtest.h>

#include "planted/PlantedShapes.h"

namespace orbalt::planted {
namespace {

struct Triangle : Shape {
    int Corners = 3;
};

TEST(PlantedDowncastTest, InTheTestFile)
{
    Circle circle;
    const Shape& shape = circle;
    const int corners = static_cast<const Triangle&>(shape).Corners;
    EXPECT_NE(corners, 0);
}

// The test file's copy of the header's inline function is the one the program runs, also
// where the library calls it.
TEST(PlantedDowncastTest, InAHeadersInlineCode)
{
    Circle circle;
    EXPECT_NE(SideOf(circle), 0);
    EXPECT_NE(LibrarySideOf(circle), 0);
}

}  // namespace
}  // namespace orbalt::planted
