/*
 * Checks the predicates that decide from two successive samples whether an aspect, station, node
 * transit, extremum or parallel fell between them, and the factories that combine bodies into
 * pairs and triads. The predicates work on plain numbers. Their cases dwell on samples that stand
 * exactly on the target, because neighbouring steps share that sample and must not both count it.
 * The factories are checked against the aspect ranks of a real ephemeris.
 */
#include <vector>

#include <gtest/gtest.h>

#include "ephemeris/EphemerisFactory.h"
#include "events/generators/BodyPairsFactory.h"
#include "events/generators/BodyTriadsFactory.h"
#include "events/generators/StepFunction.h"

namespace orbalt {
namespace {

// The longitudes of bodies a and b at the start (1) and end (2) of a step. The angle is directed,
// a minus b taken round the circle: with a at 10 and b at 100 it is 270, which passes to 280 when
// a moves to 20.
struct AspectStep {
    double a1, b1, a2, b2, angle;
    bool expected;
};

TEST(StepFunctionTest, AspectOccurredCountsEachCrossingOnce)
{
    const AspectStep cases[] = {
        {85, 0, 95, 0, 90, true},     // growing separation passes 90
        {95, 0, 85, 0, 90, true},     // shrinking separation passes 90
        {80, 0, 85, 0, 90, false},    // not reached
        {90, 0, 95, 0, 90, true},     // growing, standing on the target at the start: counted here
        {85, 0, 90, 0, 90, false},    // ...and not in the step that arrives there
        {95, 0, 90, 0, 90, false},    // shrinking onto the target: counted in neither step
        {90, 0, 85, 0, 90, false},
        {355, 0, 5, 0, 0, true},      // through zero
        {10, 100, 20, 100, 270, true},  // directed: 270 is not 90
        {100, 10, 110, 10, 270, false},
        {50, 0, 50, 0, 50, false},    // no motion
    };
    for (const AspectStep& c : cases)
        EXPECT_EQ(StepFunction::AspectOccurred(c.a1, c.b1, c.a2, c.b2, c.angle), c.expected)
            << c.a1 << " " << c.a2 << " " << c.angle;
}

TEST(StepFunctionTest, SignedCrossingsAreStrictOnOneSide)
{
    // For speeds of 0.1, 0.0 and -0.1 in turn, only the step that leaves zero counts, so the
    // station is found once.
    EXPECT_TRUE(StepFunction::RetrogradeStationOccurred(0.0, -0.1));
    EXPECT_FALSE(StepFunction::RetrogradeStationOccurred(0.1, 0.0));
    EXPECT_TRUE(StepFunction::DirectStationOccurred(0.0, 0.1));
    EXPECT_TRUE(StepFunction::AscendingNodeTransitOccurred(-0.1, 0.1));
    EXPECT_FALSE(StepFunction::AscendingNodeTransitOccurred(0.1, 0.2));
    EXPECT_TRUE(StepFunction::DescendingNodeTransitOccurred(0.0, -0.1));
    EXPECT_TRUE(StepFunction::LatitudeMaximumOccurred(0.01, -0.01));
    EXPECT_TRUE(StepFunction::LatitudeMinimumOccurred(-0.01, 0.01));
    EXPECT_TRUE(StepFunction::SpeedMaximumOccurred(0.0, -1e-9));
    EXPECT_TRUE(StepFunction::ParallelAspectOccurred(10, 11, 12, 11));
    EXPECT_TRUE(StepFunction::ParallelAspectOccurred(12, 11, 10, 11));
    EXPECT_FALSE(StepFunction::ParallelAspectOccurred(10, 11, 10.5, 11));
    // The target is the other declination with its sign reversed: 11, passed on the way from 10 to
    // 12.
    EXPECT_TRUE(StepFunction::ContraParallelAspectOccurred(10, -11, 12, -11));
    EXPECT_TRUE(StepFunction::NetTravelTransitOccurred(29.5, 30.5, 30));
    EXPECT_TRUE(StepFunction::NetTravelTransitOccurred(30.5, 29.5, 30));
    EXPECT_FALSE(StepFunction::NetTravelTransitOccurred(29.5, 29.9, 30));
    // Travel is signed and takes the short way over zero, giving 2 rather than -358.
    EXPECT_DOUBLE_EQ(StepFunction::Travel(359.0, 1.0), 2.0);
    EXPECT_DOUBLE_EQ(StepFunction::Travel(1.0, 359.0), -2.0);
}

// Keeps the order of the numbers, on which the checks of the first pair and triad depend; at()
// throws for a number the table lacks.
std::vector<Body> Bodies(const EphemerisBodies& table, std::initializer_list<int> numbers)
{
    std::vector<Body> bodies;
    for (int nbr : numbers)
        bodies.push_back(table.BodiesByNbr().at(nbr));
    return bodies;
}

TEST(BodyCombinationsTest, PairsAndTriadsFollowTheRanks)
{
    auto ephemeris =
        EphemerisFactory::Build(ZodiacSystem::Tropical, CoordinateOrigin::Geocentric, ReferencePlane::Ecliptic);
    // Ranks: Saturn 18, Moon 5, Sun 8, Jupiter 17.
    std::vector<Body> bodies = Bodies(ephemeris->EphemerisBodies(), {6, 1, 0, 5});
    // Four bodies against themselves give six pairs, with neither a body paired with itself nor a
    // pair repeated in reverse.
    std::vector<BodyPair> pairs = BodyPairsFactory::GetAspectBodyPairs(bodies, bodies, *ephemeris);
    ASSERT_EQ(pairs.size(), 6u);
    EXPECT_EQ(pairs[0].First.Nbr(), 1);   // Moon before Saturn: the lower rank first
    EXPECT_EQ(pairs[0].Second.Nbr(), 6);
    for (const BodyPair& pair : pairs)
        EXPECT_LT(ephemeris->EphemerisBodies().AspectRank(pair.First.Nbr()),
                  ephemeris->EphemerisBodies().AspectRank(pair.Second.Nbr()));

    std::vector<BodyPair> transiting = BodyPairsFactory::GetTransitingBodyPairs(bodies, bodies);
    // Here order and repetition count: four times four, starting with Saturn to Saturn.
    EXPECT_EQ(transiting.size(), 16u);
    EXPECT_EQ(transiting[0].First.Nbr(), 6);
    EXPECT_EQ(transiting[0].Second.Nbr(), 6);

    // Four bodies allow four triads. The first, listed as Saturn, Moon, Sun, comes out by rank as
    // 5, 8, 18.
    std::vector<BodyTriad> triads = BodyTriadsFactory::GetAspectBodyTriads(bodies, bodies, bodies, *ephemeris);
    ASSERT_EQ(triads.size(), 4u);
    EXPECT_EQ(triads[0].First.Nbr(), 1);
    EXPECT_EQ(triads[0].Second.Nbr(), 0);
    EXPECT_EQ(triads[0].Third.Nbr(), 6);

    std::vector<Body> others = triads[0].GetOtherBodies(triads[0].Second);
    ASSERT_EQ(others.size(), 2u);
    EXPECT_EQ(others[0].Nbr(), 1);
    EXPECT_EQ(others[1].Nbr(), 6);
    // Body 9 is not in the triad, so nothing is left out and all three return.
    EXPECT_EQ(triads[0].GetOtherBodies(ephemeris->EphemerisBodies().BodiesByNbr().at(9)).size(), 3u);
}

}  // namespace
}  // namespace orbalt
