/*
 * Checks the root and minimum searches that the event generators share, first on plain functions
 * whose answer is known beforehand, then on real ephemeris positions against published times. The
 * static searches take a bracket and a callable. The member searches take body and metric indices
 * instead, so those tests first read the metric at the start of the bracket and pass it in with
 * the same location. Where the cost of a search matters, the lambda counts its own calls.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "ephemeris/EphemerisFactory.h"
#include "ephemeris/ZodiacMath.h"
#include "events/generators/EventGeneratorBase.h"
#include "events/generators/StepFunction.h"
#include "events/generators/TwoBodyAspectGeneratorBase.h"

namespace orbalt {
namespace {

using test::JulianDay;

// A generator with nothing of its own, to reach the shared operations.
class PlainGenerator : public TwoBodyAspectGeneratorBase {
public:
    using TwoBodyAspectGeneratorBase::TwoBodyAspectGeneratorBase;
};

// The window covers 2024, but each test hands its own bracket to the search it calls.
std::shared_ptr<PlainGenerator> Generator()
{
    auto ephemeris =
        EphemerisFactory::Build(ZodiacSystem::Tropical, CoordinateOrigin::Geocentric, ReferencePlane::Ecliptic);
    return std::make_shared<PlainGenerator>(ephemeris, test::Greenwich(), test::Local(2024, 1, 1),
                                            test::Local(2024, 12, 31), nullptr);
}

TEST(RootFindersTest, ZeroCrossingOfASmoothFunction)
{
    int calls = 0;
    auto f = [&](double x, double, double) {
        ++calls;
        return std::cos(x);
    };
    // cos(1) is about 0.54 and cos(2) about -0.42, so the bracket holds one sign change, at pi/2.
    // The end values are computed outside f, so calls counts just the evaluations made by the
    // search itself.
    double root = EventGeneratorBase::ComputeEventTimeForZeroCrossing(1.0, 2.0, std::cos(1.0), std::cos(2.0), f);
    EXPECT_NEAR(root, std::numbers::pi / 2, 1e-9);
    EXPECT_LT(calls, 20);
}

TEST(RootFindersTest, ANarrowBracketGivesItsMidpointWithoutEvaluating)
{
    int calls = 0;
    auto f = [&](double x, double, double) {
        ++calls;
        return x;
    };
    // Interpolating between -1 and 1 would land on the midpoint too, so the zero call count below
    // is what proves that f was left alone.
    EXPECT_EQ(EventGeneratorBase::ComputeEventTimeForZeroCrossing(10.0, 10.0 + 4e-10, -1, 1, f), 10.0 + 2e-10);
    EXPECT_EQ(calls, 0);
}

TEST(RootFindersTest, AValueThatIsNotANumberIsAnErrorNotAHang)
{
    auto nan = [](double, double, double) { return std::numeric_limits<double>::quiet_NaN(); };
    // The end values are good numbers, so the NaN first appears when the search evaluates the
    // function.
    EXPECT_THROW(EventGeneratorBase::ComputeEventTimeForZeroCrossing(0.0, 1.0, -1.0, 1.0, nan), std::runtime_error);
    auto line = [](double x, double, double) { return x - 0.5; };
    // Here the function is sound and the bracket itself is NaN. Ordered comparisons with NaN are
    // false, so a width test alone could not tell this apart from an ordinary bracket.
    EXPECT_THROW(EventGeneratorBase::ComputeEventTimeForZeroCrossing(std::nan(""), 1.0, -1.0, 1.0, line),
                 std::runtime_error);
}

TEST(RootFindersTest, AFunctionWithoutARootEndsAtTheCap)
{
    // Same sign at both ends: the search moves towards b and stops; it never spins forever.
    auto positive = [](double x, double, double) { return 1.0 + x * x; };
    double t = EventGeneratorBase::ComputeEventTimeForZeroCrossing(0.0, 1.0, 1.0, 2.0, positive);
    EXPECT_GE(t, 0.0);
    EXPECT_LE(t, 1.0);
}

TEST(RootFindersTest, BisectionFindsThePredicatesEdge)
{
    // Doubles of this size lie about 4.7e-10 apart, so the tolerance of 1e-7 day is well within
    // reach. Halving one day to below it takes 24 steps.
    double edge = 2460000.123456789;
    int calls = 0;
    double t = EventGeneratorBase::ComputeEventTimeGeneric(
        2460000.0, 2460001.0,
        [&](double x) {
            ++calls;
            return x >= edge;
        },
        1e-7);
    EXPECT_NEAR(t, edge, 2e-7);
    EXPECT_GE(calls, 1);
    // A tolerance no double can reach still ends.
    EXPECT_NEAR(EventGeneratorBase::ComputeEventTimeGeneric(0.0, 1.0, [](double x) { return x > 0.3; }, -1.0), 0.3,
                1e-12);
}

TEST(RootFindersTest, GoldenSectionFindsTheMinimum)
{
    // The minimum value is 0, so tiny differences between samples stay visible. With a constant of
    // 1 added, offsets below about 1e-8 would vanish in rounding.
    double t = EventGeneratorBase::FindMinimumGoldenSection(0.0, 4.0, [](double x) { return (x - 2.7) * (x - 2.7); },
                                                            5e-10);
    EXPECT_NEAR(t, 2.7, 1e-8);
    // A width that is not a number ends the search at once.
    EXPECT_TRUE(std::isnan(EventGeneratorBase::FindMinimumGoldenSection(1.0, std::nan(""), [](double x) { return x; },
                                                                        1e-9)));
}

TEST(RootFindersTest, SignedErrorsFoldOnce)
{
    // With true, 359.9 - 0 folds across the wrap to -0.1; with false, the plain difference of
    // 359.9 stays.
    EXPECT_NEAR(EventGeneratorBase::ComputeSignedErrorForThreshold(359.9, 0.0, true), -0.1, 1e-12);
    EXPECT_NEAR(EventGeneratorBase::ComputeSignedErrorForThreshold(0.1, 0.0, true), 0.1, 1e-12);
    EXPECT_NEAR(EventGeneratorBase::ComputeSignedErrorForThreshold(359.9, 0.0, false), 359.9, 1e-12);
    // First minus second minus the aspect: 10 - 100 - 270 = -360, which folds to 0. The next case
    // gives -180, the same angle as 180, and the positive form is expected.
    EXPECT_NEAR(TwoBodyAspectGeneratorBase::ComputeSignedError(10, 100, 270), 0.0, 1e-12);
    EXPECT_NEAR(TwoBodyAspectGeneratorBase::ComputeSignedError(10, 100, 90), 180.0, 1e-12);
    EXPECT_NEAR(TwoBodyAspectGeneratorBase::ComputeSignedError(100, 10, 91), -1.0, 1e-12);
}

TEST(RootFindersTest, SunReachesZeroAriesAtTheEquinox)
{
    // US Naval Observatory: March equinox 2024-03-20 03:06 UT.
    auto generator = Generator();
    Ephemeris& ephemeris = generator->GetEphemeris();
    double t0 = JulianDay(2024, 3, 19), t1 = JulianDay(2024, 3, 21);
    // The Sun gains about one degree a day, so value0 lies just below 360 and the crossing falls
    // on the wrap to 0, where an unfolded difference would jump.
    double value0 = ephemeris.GetBodyMetric(0, 0, t0, test::Greenwich());
    double root = generator->ComputeEventTimeForMetricThreshold(t0, t1, 0, 0, 0.0, value0, test::Greenwich(), true);
    EXPECT_NEAR(root, JulianDay(2024, 3, 20, 3, 6), 1.0 / 1440);
    // Separation is used because a root slightly early gives a longitude near 360, not near 0.
    EXPECT_NEAR(ZodiacMath::Separation(ephemeris.GetBodyMetric(0, 0, root, test::Greenwich()), 0.0), 0.0, 1e-8);
}

TEST(RootFindersTest, FullMoonIsTheSunMoonOpposition)
{
    // US Naval Observatory phases of the Moon: full moon 2024-01-25 17:54 UT.
    auto generator = Generator();
    Ephemeris& ephemeris = generator->GetEphemeris();
    double t0 = JulianDay(2024, 1, 25, 12), t1 = JulianDay(2024, 1, 26);
    double moon0 = ephemeris.GetBodyMetric(1, 0, t0, test::Greenwich());
    double sun0 = ephemeris.GetBodyMetric(0, 0, t0, test::Greenwich());
    double root = generator->ComputeEventTimeForAspect(t0, t1, 1, 0, 180.0, moon0, sun0, test::Greenwich());
    EXPECT_NEAR(root, JulianDay(2024, 1, 25, 17, 54), 1.0 / 1440);

    double fixedLongitude = ephemeris.GetBodyMetric(0, 0, root, test::Greenwich());
    // Freezing the Sun at its longitude for the found moment must lead the Moon alone to the same
    // time, as both conditions hold there together. The tolerance of 1e-6 day is about 0.09
    // seconds.
    double transit = generator->ComputeEventTimeForTransitingAspect(t0, t1, 1, 180.0, moon0, fixedLongitude,
                                                                    test::Greenwich());
    EXPECT_NEAR(transit, root, 1e-6);
}

TEST(RootFindersTest, MercuryStationIsAZeroOfItsSpeed)
{
    // Mercury turned retrograde on 2024-04-01 22:14 UT (published almanac).
    auto generator = Generator();
    Ephemeris& ephemeris = generator->GetEphemeris();
    double t0 = JulianDay(2024, 4, 1), t1 = JulianDay(2024, 4, 2, 12);
    double f0 = ephemeris.GetBodyMetric(2, 3, t0, test::Greenwich());
    double f1 = ephemeris.GetBodyMetric(2, 3, t1, test::Greenwich());
    // Without a sign change between the two speeds the bracket would hold no station to search
    // for, so the test stops here.
    ASSERT_TRUE(StepFunction::RetrogradeStationOccurred(f0, f1));
    double root = generator->ComputeEventTimeForMetricZeroCrossing(t0, t1, 2, 3, f0, f1, test::Greenwich());
    EXPECT_NEAR(root, JulianDay(2024, 4, 1, 22, 14), 3.0 / 1440);
}

}  // namespace
}  // namespace orbalt
