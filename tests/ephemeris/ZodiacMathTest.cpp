/*
 * Pins the angle arithmetic of ZodiacMath and the text and rounding of Format to worked values,
 * mostly where a circle makes them awkward: across 0°, on a sign or house boundary, or half a turn
 * apart. The tests share no state and can run in any order. Most results are compared exactly,
 * without a tolerance, so even a harmless-looking reordering of the floating-point steps can fail
 * them. The angle 360, which folding can yield, is also passed on to the formatter, which has to
 * read it as 0° Aries.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "base/Errors.h"
#include "ephemeris/Format.h"
#include "ephemeris/ZodiacMath.h"

namespace orbalt {
namespace {

TEST(ZodiacMathTest, Norm360FoldsIntoOneTurn)
{
    EXPECT_EQ(ZodiacMath::Norm360(-30), 330);
    // Whole turns fold to 0, not to 360.
    EXPECT_EQ(ZodiacMath::Norm360(720), 0);
    EXPECT_EQ(ZodiacMath::Norm360(359.5), 359.5);
    // A tiny negative angle gives 360, which every sign look-up must still accept.
    EXPECT_EQ(ZodiacMath::Norm360(-1e-20), 360);
}

TEST(ZodiacMathTest, SeparationsAreTheShorterArc)
{
    EXPECT_EQ(ZodiacMath::Separation(10, 350), 20);
    EXPECT_EQ(ZodiacMath::Separation(350, 10), 20);
    // The one-argument form takes a difference already formed: 270 one way round is 90 the other.
    EXPECT_EQ(ZodiacMath::Separation(270.0), 90);
    EXPECT_EQ(ZodiacMath::AbsDegreeDifference(10, 370), 0);
    // The plain difference is 190, more than half a turn, so the result is 360 - 190 = 170.
    EXPECT_EQ(ZodiacMath::AbsDegreeDifference(10, 200), 170);
}

struct AspectCase {
    double a, b, angle, orb;
    bool expected;
};

TEST(ZodiacMathTest, IsAspectingIsDirected)
{
    // The angle is measured from b forward to a: 100 - 10 = 90 fits, while 10 - 100 = -90 folds to
    // 270 and fits only that angle. Near 0° the orb must reach across the wrap, as 358 is 2 away
    // from 0. The orb's edge counts: 180.5 is within 0.5 of 180, 180.6 is not.
    const AspectCase cases[] = {
        {100, 10, 90, 1, true},  {10, 100, 90, 1, false}, {10, 100, 270, 1, true}, {1, 359, 0, 3, true},
        {358, 0, 0, 5, true},    {0, 358, 0, 1, false},   {190.5, 10, 180, 0.5, true},
        {190.6, 10, 180, 0.5, false},
    };
    for (const AspectCase& c : cases)
        EXPECT_EQ(ZodiacMath::IsAspecting(c.a, c.b, c.angle, c.orb), c.expected)
            << c.a << " " << c.b << " " << c.angle << " " << c.orb;
}

TEST(ZodiacMathTest, NearMidpointIsOnTheShorterArc)
{
    // The plain average, 180, would be the midpoint of the longer arc.
    EXPECT_EQ(ZodiacMath::NearMidpoint(10, 350), 0);
    EXPECT_EQ(ZodiacMath::NearMidpoint(350, 10), 0);
    // Both arcs are equally long here, so 90 would serve as well; the test fixes the choice at
    // 270.
    EXPECT_EQ(ZodiacMath::NearMidpoint(0, 180), 270);
    EXPECT_EQ(ZodiacMath::NearMidpoint(20, 80), 50);
}

TEST(ZodiacMathTest, IsInRangeExcludesTheEndAndWrapsThroughZero)
{
    EXPECT_TRUE(ZodiacMath::IsInRange(355, 350, 10));
    EXPECT_TRUE(ZodiacMath::IsInRange(5, 350, 10));
    EXPECT_FALSE(ZodiacMath::IsInRange(10, 350, 10));
    // With the start in and the end out, adjoining ranges share no longitude.
    EXPECT_TRUE(ZodiacMath::IsInRange(30, 30, 60));
    EXPECT_FALSE(ZodiacMath::IsInRange(60, 30, 60));
}

TEST(ZodiacMathTest, ThresholdAndIngressSigns)
{
    // Half a millionth of a degree to either side of 30 still counts as the boundary, and the
    // answer is the sign that begins there.
    EXPECT_EQ(ZodiacMath::GetThresholdSign(30.0000005), ZodiacSign::Taurus);
    EXPECT_EQ(ZodiacMath::GetThresholdSign(29.9999995), ZodiacSign::Taurus);
    // Just short of a full turn is the boundary at 0°, so the sign is Aries, not a thirteenth one.
    EXPECT_EQ(ZodiacMath::GetThresholdSign(359.9999995), ZodiacSign::Aries);
    EXPECT_EQ(ZodiacMath::GetThresholdSign(-0.5), ZodiacSign::Aries);
    EXPECT_EQ(ZodiacMath::GetThresholdSign(330), ZodiacSign::Pisces);
    // The speed's sign tells which side the body enters: moving backward over 60 it goes into
    // Taurus, forward into Gemini.
    EXPECT_EQ(ZodiacMath::GetIngressSign(60, -0.3), ZodiacSign::Taurus);
    EXPECT_EQ(ZodiacMath::GetIngressSign(60, 0.3), ZodiacSign::Gemini);
    EXPECT_EQ(ZodiacMath::GetIngressSign(0, -0.1), ZodiacSign::Pisces);
    EXPECT_EQ(ZodiacMath::GetPreviousSign(ZodiacSign::Aries), ZodiacSign::Pisces);
    EXPECT_THROW(ZodiacMath::GetPreviousSign(static_cast<ZodiacSign>(13)), ArgumentOutOfRangeError);
}

TEST(ZodiacMathTest, ThresholdSignOffABoundaryExplainsItself)
{
    try {
        // 45 is 15 degrees from the nearest boundaries, far beyond the tolerance.
        ZodiacMath::GetThresholdSign(45);
        FAIL();
    } catch (const ArgumentError& error) {
        EXPECT_EQ(error.ParamName(), "bodyLongitude");
        EXPECT_STREQ(error.what(),
                     "The longitude/right ascension 45° is not at a zodiac sign boundary (cusp). Expected values "
                     "are within ±1E-06° of: 0°, 30°, 60°, 90°, 120°, 150°, 180°, 210°, 240°, 270°, 300°, or 330°.");
    }
}

TEST(ZodiacMathTest, Houses)
{
    // Cusps start at 10, so house boundaries never coincide with sign boundaries.
    std::vector<double> cusps{10, 40, 70, 100, 130, 160, 190, 220, 250, 280, 310, 340};
    EXPECT_EQ(ZodiacMath::GetThresholdHouse(40.0000005, cusps), 2);
    // The longitude is folded before the comparison: 370 becomes 10, the first cusp.
    EXPECT_EQ(ZodiacMath::GetThresholdHouse(370, cusps), 1);
    std::vector<double> twin{10, 10, 70, 100, 130, 160, 190, 220, 250, 280, 310, 340};
    EXPECT_EQ(ZodiacMath::GetThresholdHouse(10, twin), 1);  // the lower house wins
    EXPECT_THROW(ZodiacMath::GetThresholdHouse(41, cusps), ArgumentError);
    EXPECT_THROW(ZodiacMath::GetThresholdHouse(10, std::vector<double>(11, 0.0)), ArgumentError);
    EXPECT_THROW(ZodiacMath::GetThresholdHouse(10, nullptr, 12), ArgumentNullError);
    // An empty list of cusps is there, only too short.
    try {
        // An empty vector may hand out a null data pointer, so a check of the pointer alone would
        // report a missing list.
        ZodiacMath::GetThresholdHouse(10, std::vector<double>{});
        // Unlike FAIL, this does not leave the test, so the checks on previous houses below still
        // run.
        ADD_FAILURE() << "an empty list of cusps was accepted";
    } catch (const ArgumentNullError&) {
        ADD_FAILURE() << "an empty list of cusps was taken for no list";
    } catch (const ArgumentError& error) {
        EXPECT_STREQ(error.what(), "House cusps array must contain exactly 12 elements.");
        EXPECT_EQ(error.ParamName(), "houseCusps");
    }
    EXPECT_EQ(ZodiacMath::GetPreviousHouse(1), 12);
    EXPECT_EQ(ZodiacMath::GetPreviousHouse(7), 6);
    try {
        ZodiacMath::GetPreviousHouse(13);
        FAIL();
    } catch (const ArgumentOutOfRangeError& error) {
        EXPECT_STREQ(error.what(), "House number must be between 1 and 12.");
    }
}

struct SignPositionCase {
    double longitude, speed;
    const char* expected;
};

TEST(FormatTest, SignPositionCutsArcSecondsAndShowsDirection)
{
    // Minutes are cut, not rounded: 0.99999° is 59.9994', shown as 59', so a body never appears at
    // 30° of a sign. The direction letter depends on the speed's size too: 1e-8 shows none, -2e-7
    // shows R.
    const SignPositionCase cases[] = {
        {45.3999, 0.98, "15°Tau23'D"}, {29.99999, 1, "29°Ari59'D"}, {0, 0, "00°Ari00'"},
        {359.999, -0.5, "29°Pis59'R"}, {123.5, 1e-8, "03°Leo30'"},  {123.5, -2e-7, "03°Leo30'R"},
        // A tiny negative angle normalised to 360 is the very start of Aries.
        {360.0, 0.1, "00°Ari00'D"},
    };
    for (const SignPositionCase& c : cases)
        EXPECT_EQ(Format::SignPosition(c.longitude, c.speed), c.expected) << c.longitude;
    EXPECT_EQ(Format::SignPositionNoDirection(45.3999), "15°Tau23'");
    EXPECT_EQ(Format::SignPositionNoDirection(ZodiacMath::Norm360(-1e-20)), "00°Ari00'");
    // The formatter does not fold negative longitudes; -31 matches no sign and throws.
    EXPECT_THROW(Format::SignPosition(-31, 0), KeyNotFoundError);
}

TEST(FormatTest, LongitudeRoundsToFivePlacesAndFoldsOnce)
{
    // Rounding comes before folding: 359.999996 becomes 360.00000 and then 0.
    EXPECT_EQ(Format::Longitude(359.999996), 0);
    EXPECT_EQ(Format::Longitude(-5), -5);
    // Just one turn is taken off, so 720 leaves 360, unlike Norm360, which gives 0.
    EXPECT_EQ(Format::Longitude(720), 360);
    EXPECT_EQ(Format::Longitude(12.3456789), 12.34568);
    EXPECT_EQ(Format::Longitude(0.000005), 0.0);  // ties to even
}

}  // namespace
}  // namespace orbalt
