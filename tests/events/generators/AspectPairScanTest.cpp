#include <gtest/gtest.h>

#include "ephemeris/ZodiacMath.h"
#include "events/generators/AspectPairScan.h"
#include "events/generators/StepFunction.h"

namespace orbalt {
namespace {

// The scan splits the crossing test to work out a pair's separations once per sample; its
// verdicts must be those of the crossing test itself, including the exact hits, the
// half-turn steps, wrapping through 0 and angles given outside [0, 360) (a tiny negative
// one normalises to 360).
TEST(AspectPairScan, SplitCrossingTestAgreesWithTheStepFunction)
{
    const double longitudes[] = {0.0, 0.5, 10.0, 89.75, 90.0, 179.5, 180.0, 270.0, 300.25, 359.5, 360.0, -10.0, 725.0};
    const double angles[] = {0.0, 60.0, 90.0, 120.0, 180.0, 240.0, 270.0, 300.0, 360.0, -90.0, 450.0, -1e-20};
    int checked = 0, crossings = 0;
    for (double firstBefore : longitudes)
        for (double secondBefore : {0.0, 90.0, 359.5})
            for (double firstAfter : longitudes)
                for (double secondAfter : {0.0, 0.25, 180.0}) {
                    auto step = AspectPairScan::Separations(firstBefore, secondBefore, firstAfter, secondAfter);
                    for (double angle : angles) {
                        bool expected =
                            StepFunction::AspectOccurred(firstBefore, secondBefore, firstAfter, secondAfter, angle);
                        ASSERT_EQ(AspectPairScan::Passes(step, ZodiacMath::Norm360(angle)), expected)
                            << firstBefore << " " << secondBefore << " -> " << firstAfter << " " << secondAfter
                            << " angle " << angle;
                        ++checked;
                        crossings += expected;
                    }
                }
    // The grid holds both verdicts in quantity.
    EXPECT_GT(crossings, checked / 10);
    EXPECT_LT(crossings, checked - checked / 10);
}

}  // namespace
}  // namespace orbalt
