/*
 * Pins down the arithmetic that lets a crossing search jump ahead: the gap to the next target
 * divided by the fastest possible speed. The short cases feed hand-made angles and a few bodies to
 * CrossingHorizon and settle where a speed bound exists, with 0.0 meaning there is none. The
 * long-span cases hand a lambda to SampleCentury, keep the extreme speeds in locals it captures,
 * and compare them with the bounds once sampling is over. A bound set too low would let a search
 * step over a crossing, so the measured extremes must stay strictly inside the claimed ones.
 */
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GeneratorTestSupport.h"
#include "ephemeris/ZodiacMath.h"
#include "events/generators/CrossingHorizon.h"
#include "events/generators/LunarPhasesGenerator.h"
#include "events/generators/LunationModel.h"

// The figures the adaptive searches stake their completeness on, held against the library:
// the speed bounds of the bodies, the growth of the Moon's angle from the Sun, and the
// lunation model's distance from the library's phases.
namespace orbalt::test {
namespace {

TEST(CrossingHorizonTest, GapIsTheNearestTargetEitherWayRoundTheCircle)
{
    // The targets sit on both sides of 0 so that the wrap is exercised: 355 is 5 from 350 and also
    // 5 from 0 across the wrap. From 200 the distances are 160, 110 and 150, so 90 wins.
    const std::vector<double> targets = {0.0, 90.0, 350.0};
    EXPECT_DOUBLE_EQ(CrossingHorizon::GapToNearest(355.0, targets), 5.0);
    EXPECT_DOUBLE_EQ(CrossingHorizon::GapToNearest(2.0, targets), 2.0);
    EXPECT_DOUBLE_EQ(CrossingHorizon::GapToNearest(200.0, targets), 110.0);
    EXPECT_DOUBLE_EQ(CrossingHorizon::GapToNearest(90.0, targets), 0.0);
}

TEST(CrossingHorizonTest, GapAheadCountsOnlyForward)
{
    // The same targets, measured forward: from 91 the 90 just behind would be 359 ahead, so 350 is
    // nearest at 259. Standing exactly on a target gives 0, not a full turn.
    const std::vector<double> targets = {0.0, 90.0, 350.0};
    EXPECT_DOUBLE_EQ(CrossingHorizon::GapAhead(355.0, targets), 5.0);
    EXPECT_DOUBLE_EQ(CrossingHorizon::GapAhead(91.0, targets), 259.0);
    EXPECT_DOUBLE_EQ(CrossingHorizon::GapAhead(90.0, targets), 0.0);
}

TEST(CrossingHorizonTest, OnlyTheLuminariesAndHeliocentricBodiesMoveOnlyForward)
{
    // The answer depends on the ephemeris as well as the body: the Sun passes on the geocentric
    // ecliptic and is refused on the equator, while Mercury is refused from the Earth and passes
    // from the Sun.
    const auto geocentric = Geocentric();
    EXPECT_TRUE(CrossingHorizon::MovesOnlyForward(*geocentric, GeoBody(Sun)));
    EXPECT_TRUE(CrossingHorizon::MovesOnlyForward(*Topocentric(), GeoBody(Moon)));
    EXPECT_FALSE(CrossingHorizon::MovesOnlyForward(*geocentric, GeoBody(Mercury)));
    EXPECT_FALSE(CrossingHorizon::MovesOnlyForward(*geocentric, GeoBody(10)));  // the mean node runs backward
    EXPECT_FALSE(CrossingHorizon::MovesOnlyForward(*Equatorial(), GeoBody(Sun)));
    auto heliocentric = TropicalEphemeris(CoordinateOrigin::Heliocentric);
    EXPECT_TRUE(CrossingHorizon::MovesOnlyForward(*heliocentric, heliocentric->EphemerisBodies().BodiesByNbr().at(Mercury)));
}

TEST(CrossingHorizonTest, QuietSpanStopsJustShortOfTheGapAndNeedsABound)
{
    // 10 degrees at 2 degrees a day is 5 days. The span must fall short of that, so that a step
    // never lands on or past the target, yet by less than a millionth of a day. A zero bound or a
    // zero gap gives no span at all, and no division by zero shows through.
    EXPECT_LT(CrossingHorizon::QuietDays(10.0, 2.0), 5.0);
    EXPECT_GT(CrossingHorizon::QuietDays(10.0, 2.0), 4.999999);
    EXPECT_EQ(CrossingHorizon::QuietDays(10.0, 0.0), 0.0);
    EXPECT_EQ(CrossingHorizon::QuietDays(0.0, 2.0), 0.0);
}

TEST(CrossingHorizonTest, NoBoundWhereNoneIsSafe)
{
    const auto geocentric = Geocentric();
    EXPECT_GT(CrossingHorizon::LongitudeSpeedBound(*geocentric, GeoBody(Moon)), 15.4);
    EXPECT_EQ(CrossingHorizon::LongitudeSpeedBound(*Equatorial(), GeoBody(Moon)), 0.0);
    EXPECT_EQ(CrossingHorizon::LongitudeSpeedBound(*geocentric, GeoBody(1000)), 0.0);  // Ascendant
    EXPECT_EQ(CrossingHorizon::LongitudeSpeedBound(*geocentric, GeoBody(13)), 0.0);    // osculating apogee
    EXPECT_EQ(CrossingHorizon::LongitudeSpeedBound(*geocentric, GeoBody(55)), 0.0);
    // An observer on the surface is carried round by the Earth's rotation. The Moon's parallax of
    // about one degree, turning once a day, can add roughly 6.3 degrees a day, so the topocentric
    // bound has to exceed the geocentric one by more than that.
    EXPECT_GT(CrossingHorizon::LongitudeSpeedBound(*Topocentric(), GeoBody(Moon)),
              CrossingHorizon::LongitudeSpeedBound(*geocentric, GeoBody(Moon)) + 6.5);
}

TEST(CrossingHorizonTest, SkySpeedBoundServesBothPlanesButOnlyTheBodiesSeenFromTheEarth)
{
    const auto geocentric = Geocentric();
    // A planet near its station: its longitude's bound is no bound on its latitude.
    EXPECT_GT(CrossingHorizon::SkySpeedBound(*geocentric, GeoBody(Mercury)),
              CrossingHorizon::LongitudeSpeedBound(*geocentric, GeoBody(Mercury)));
    // How fast a direction turns on the sphere does not depend on the coordinates that describe
    // it, so the ecliptic and equatorial ephemerides must give exactly the same bound.
    EXPECT_EQ(CrossingHorizon::SkySpeedBound(*Equatorial(), GeoBody(Moon)),
              CrossingHorizon::SkySpeedBound(*geocentric, GeoBody(Moon)));
    EXPECT_GT(CrossingHorizon::SkySpeedBound(*Topocentric(), GeoBody(Moon)),
              CrossingHorizon::SkySpeedBound(*geocentric, GeoBody(Moon)) + 6.5);
    EXPECT_EQ(CrossingHorizon::SkySpeedBound(*geocentric, GeoBody(15)), 0.0);    // Chiron
    EXPECT_EQ(CrossingHorizon::SkySpeedBound(*geocentric, GeoBody(11)), 0.0);    // the true node
    EXPECT_EQ(CrossingHorizon::SkySpeedBound(*geocentric, GeoBody(1000)), 0.0);  // Ascendant
    // The body comes from the heliocentric ephemeris's own table. Mars has a sky speed bound from
    // the Earth, as the century test below requires, but none from the Sun.
    auto heliocentric = TropicalEphemeris(CoordinateOrigin::Heliocentric);
    EXPECT_EQ(CrossingHorizon::SkySpeedBound(*heliocentric, heliocentric->EphemerisBodies().BodiesByNbr().at(Mars)),
              0.0);
}

TEST(CrossingHorizonTest, TheLuminariesLatitudesAreBoundTighterThanTheirSkySpeed)
{
    for (const auto& ephemeris : {Geocentric(), Equatorial(), Topocentric()}) {
        EXPECT_LT(CrossingHorizon::LatitudeSpeedBound(*ephemeris, GeoBody(Moon)),
                  CrossingHorizon::SkySpeedBound(*ephemeris, GeoBody(Moon)));
        EXPECT_LT(CrossingHorizon::LatitudeSpeedBound(*ephemeris, GeoBody(Sun)),
                  CrossingHorizon::SkySpeedBound(*ephemeris, GeoBody(Sun)));
        // Venus has no tighter latitude figure, so its sky speed bound is used as it stands; that
        // is valid because latitude speed is one component of the sky speed.
        EXPECT_EQ(CrossingHorizon::LatitudeSpeedBound(*ephemeris, GeoBody(Venus)),
                  CrossingHorizon::SkySpeedBound(*ephemeris, GeoBody(Venus)));
        // Where there is no sky speed bound there is no latitude bound either.
        EXPECT_EQ(CrossingHorizon::LatitudeSpeedBound(*ephemeris, GeoBody(15)), 0.0);
    }
    // The Moon's declination swings with the obliquity; its ecliptic latitude only with its
    // orbit's small tilt.
    EXPECT_GT(CrossingHorizon::LatitudeSpeedBound(*Equatorial(), GeoBody(Moon)),
              4.0 * CrossingHorizon::LatitudeSpeedBound(*Geocentric(), GeoBody(Moon)));
}

TEST(LunationModelTest, PredictionMeetsItsOwnAngle)
{
    // The model's elongation is a running angle, not one folded into a single turn: 90000.5 is 250
    // turns and half a degree and must come back as such. The negative value covers instants a
    // thousand lunations before the model's zero.
    for (double elongation : {-360000.0, 45.0, 90000.5, 300000.0}) {
        SCOPED_TRACE(elongation);
        EXPECT_NEAR(LunationModel::Elongation(LunationModel::Predict(elongation)), elongation, 1e-6);
    }
}

// The library's Moon-minus-Sun angle at the instant, in [0, 360).
double LibraryElongation(Ephemeris& ephemeris, double julDay, const Location& place)
{
    // The difference is folded because the two longitudes wrap separately: a Moon at 10 and a Sun
    // at 350 give -340, which becomes 20.
    return ZodiacMath::Norm360(ephemeris.GetBodyPos(Moon, julDay, place).Longitude -
                               ephemeris.GetBodyPos(Sun, julDay, place).Longitude);
}

TEST(LunationModelTest, StaysWithinAFewDegreesOfTheLibrary)
{
    // The search counts on 20 degrees; the model keeps well inside.
    auto ephemeris = Geocentric();
    double worst = 0.0;
    // 97.3 days is about 3.3 lunations, so successive samples fall at different phases; some 3000
    // of them cover the eight centuries.
    for (double julDay = JulianDay(1600, 1, 1); julDay < JulianDay(2400, 1, 1); julDay += 97.3) {
        const double model = ZodiacMath::Norm360(LunationModel::Elongation(julDay));
        // Both angles lie in [0, 360), so the raw gap can run the long way round. For 359 against
        // 1 it is 358, and the line below turns it into 2.
        double gap = std::abs(model - LibraryElongation(*ephemeris, julDay, Greenwich()));
        worst = std::max(worst, std::min(gap, 360.0 - gap));
    }
    EXPECT_LT(worst, 2.0);
}

// Speeds sampled across a century: every 0.7 of a day through a year at its start, middle
// and end, in which the fast bodies run through all their speeds.
template <typename Check>
void SampleCentury(Check&& check)
{
    // Each of the three years gives about 520 samples. A step of 0.7 also moves through ten
    // different times of day, which matters for topocentric speeds because they change with the
    // Earth's rotation.
    for (int year = 1950; year <= 2050; year += 50)
        for (double julDay = JulianDay(year, 1, 1); julDay < JulianDay(year + 1, 1, 1); julDay += 0.7)
            check(julDay);
}

TEST(CrossingBoundsLongSpanTest, BodiesNeverOutrunTheirSpeedBounds)
{
    for (auto origin : {CoordinateOrigin::Geocentric, CoordinateOrigin::Topocentric, CoordinateOrigin::Heliocentric}) {
        auto ephemeris = TropicalEphemeris(origin);
        ephemeris->SetTopocentricLocation(NewYork());
        for (const Body& body : ephemeris->EphemerisBodies().Bodies()) {
            const double bound = CrossingHorizon::LongitudeSpeedBound(*ephemeris, body);
            // A zero here means no bound is claimed. Without the skip the comparison below would
            // fail for such a body, since no absolute speed is less than zero.
            if (bound == 0.0)
                continue;
            // The two extremes are kept differently: fastest takes absolute values, so quick
            // retrograde motion counts, while slowest keeps the sign, so a single backward sample
            // makes it negative.
            double fastest = 0.0, slowest = 1e9;
            SampleCentury([&](double julDay) {
                const double speed = ephemeris->GetBodyPos(body.Nbr(), julDay, NewYork()).LongitudeSpeed;
                fastest = std::max(fastest, std::abs(speed));
                slowest = std::min(slowest, speed);
            });
            EXPECT_LT(fastest, bound) << body.Name() << " origin " << static_cast<int>(origin);
            // The minimum forward speed is a claim about bodies said never to turn back, so it is
            // checked for those alone.
            if (CrossingHorizon::MovesOnlyForward(*ephemeris, body)) {
                EXPECT_GT(slowest, CrossingHorizon::MinForwardSpeed(*ephemeris, body))
                    << body.Name() << " origin " << static_cast<int>(origin);
            }
        }
    }
}

// The latitude and the declination, on either side of the Earth's surface, against the
// sky speed bound: the speed of the direction itself, from both components, must stay
// under it.
TEST(CrossingBoundsLongSpanTest, DirectionsNeverTurnFasterThanTheirSkySpeedBounds)
{
    for (auto origin : {CoordinateOrigin::Geocentric, CoordinateOrigin::Topocentric})
        for (auto plane : {ReferencePlane::Ecliptic, ReferencePlane::Equatorial}) {
            auto ephemeris = TropicalEphemeris(origin, plane);
            ephemeris->SetTopocentricLocation(NewYork());
            for (int nbr = Sun; nbr <= Pluto; ++nbr) {
                const double bound = CrossingHorizon::SkySpeedBound(*ephemeris, GeoBody(nbr));
                // From the Earth, the bodies from the Sun to Pluto must have a bound. A zero ends
                // the test here instead of being skipped as in the test above.
                ASSERT_GT(bound, 0.0);
                double fastest = 0.0;
                SampleCentury([&](double julDay) {
                    const BodyPosition p = ephemeris->GetBodyPos(nbr, julDay, NewYork());
                    // A degree of longitude shrinks with the cosine of the latitude: at 60 degrees
                    // it covers half a degree of sky. Only after this scaling can it be combined
                    // with the latitude speed as the two sides of a right angle.
                    const double across = p.LongitudeSpeed * std::cos(p.Latitude * std::numbers::pi / 180.0);
                    fastest = std::max(fastest, std::hypot(across, p.LatitudeSpeed));
                });
                EXPECT_LT(fastest, bound) << "body " << nbr << " origin " << static_cast<int>(origin) << " plane "
                                          << static_cast<int>(plane);
            }
        }
}

// The latitude on the ecliptic plane and the declination on the equatorial one against
// their bound.
TEST(CrossingBoundsLongSpanTest, LatitudesAndDeclinationsNeverOutrunTheirBounds)
{
    for (auto origin : {CoordinateOrigin::Geocentric, CoordinateOrigin::Topocentric})
        for (auto plane : {ReferencePlane::Ecliptic, ReferencePlane::Equatorial}) {
            auto ephemeris = TropicalEphemeris(origin, plane);
            ephemeris->SetTopocentricLocation(NewYork());
            for (int nbr = Sun; nbr <= Pluto; ++nbr) {
                const double bound = CrossingHorizon::LatitudeSpeedBound(*ephemeris, GeoBody(nbr));
                ASSERT_GT(bound, 0.0);
                double fastest = 0.0;
                SampleCentury([&](double julDay) {
                    // Latitude speed changes sign as a body swings north and south, so its size is
                    // what counts. On the equatorial plane the same field holds the speed in
                    // declination.
                    fastest = std::max(fastest, std::abs(ephemeris->GetBodyPos(nbr, julDay, NewYork()).LatitudeSpeed));
                });
                EXPECT_LT(fastest, bound) << "body " << nbr << " origin " << static_cast<int>(origin) << " plane "
                                          << static_cast<int>(plane);
            }
        }
}

TEST(CrossingBoundsLongSpanTest, MoonsAngleFromTheSunGrowsWithinThePhaseRates)
{
    for (auto origin : {CoordinateOrigin::Geocentric, CoordinateOrigin::Topocentric})
        for (auto plane : {ReferencePlane::Ecliptic, ReferencePlane::Equatorial}) {
            auto ephemeris = TropicalEphemeris(origin, plane);
            ephemeris->SetTopocentricLocation(NewYork());
            double slowest = 1e9, fastest = 0.0;
            SampleCentury([&](double julDay) {
                // Subtracting speeds instead of successive angles avoids the wrap at 360. The rate
                // keeps its sign, so a moment when the Moon lost ground to the Sun would show as a
                // negative minimum.
                const double rate = ephemeris->GetBodyPos(Moon, julDay, NewYork()).LongitudeSpeed -
                                    ephemeris->GetBodyPos(Sun, julDay, NewYork()).LongitudeSpeed;
                slowest = std::min(slowest, rate);
                fastest = std::max(fastest, rate);
            });
            SCOPED_TRACE("origin " + std::to_string(static_cast<int>(origin)) + " plane " +
                         std::to_string(static_cast<int>(plane)));
            EXPECT_GT(slowest, LunarPhasesGenerator::MinPhaseRate);
            EXPECT_LT(fastest, LunarPhasesGenerator::MaxPhaseRate);
        }
}

}  // namespace
}  // namespace orbalt::test
