#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "GeneratorTestSupport.h"
#include "events/generators/MundaneContraparallelGenerator.h"
#include "events/generators/MundaneParallelGenerator.h"
#include "events/generators/MundaneParallelsGenerator.h"

namespace orbalt {
namespace {

using namespace test;

class MundaneParallelsGeneratorTest : public PoolTest {};

// NASA Five Millennium Canon of Solar Eclipses: the total eclipse of 2024 April 8, greatest
// eclipse at 18:17:16 TD (ΔT 69 s, so 18:16:07 UT). Sun and Moon stand together near the
// node, so the Moon's declination passes the Sun's within hours of it.
TEST_F(MundaneParallelsGeneratorTest, SunAndMoonAreParallelAtTheTotalEclipseOf2024April8)
{
    auto ephemeris = Equatorial();
    std::vector<Event> events = MundaneParallels<MundaneParallelsGenerator>(
        ephemeris, Bodies(*ephemeris, {Moon}), Bodies(*ephemeris, {Sun}), Local(2024, 4, 7), Local(2024, 4, 10));
    ASSERT_EQ(events.size(), 1u);
    const Event& parallel = events[0];
    EXPECT_EQ(parallel.EventType(), EventType::Parallel);
    EXPECT_LT(std::fabs(Instant(parallel) - JulianDay(2024, 4, 8, 18, 16, 7)), 3.0 / 24.0);
    EXPECT_TRUE(IsExact(*ephemeris, true, Moon, Sun, Instant(parallel)));
    EXPECT_EQ(parallel.EventMetrics()[0], "Moon");
    EXPECT_EQ(parallel.EventMetrics()[6], "Sun");
    EXPECT_EQ(parallel.EventMetrics().back(), "");
}

// Sign changes of first - second (or first + second) on an hourly grid, by the rule of the
// searches: leaving zero counts, arriving at it does not.
int CountCrossings(Ephemeris& ephemeris, int first, int second, double start, double end, bool contra)
{
    auto value = [&](double t) {
        double a = Declination(ephemeris, first, t), b = Declination(ephemeris, second, t);
        return contra ? a + b : a - b;
    };
    int crossings = 0;
    double previous = value(start);
    for (double t = start + 1.0 / 24.0; t <= end; t += 1.0 / 24.0) {
        double current = value(t);
        if ((previous <= 0 && current > 0) || (previous >= 0 && current < 0))
            ++crossings;
        previous = current;
    }
    return crossings;
}

// Each pair's crossings, found independently on a grid eight times finer than the search's
// step, against what each single-kind search reports; every reported instant is exact.
TEST_F(MundaneParallelsGeneratorTest, FindsEveryCrossingOfEachPairAtItsExactInstant)
{
    auto ephemeris = Equatorial();
    const LocalDateTime start = Local(2024, 1, 1), end = Local(2024, 2, 15);
    const std::vector<Body> bodies = FastBodies(*ephemeris);
    for (bool contra : {false, true}) {
        std::vector<Event> events =
            contra ? MundaneParallels<MundaneContraparallelGenerator>(ephemeris, bodies, bodies, start, end)
                   : MundaneParallels<MundaneParallelGenerator>(ephemeris, bodies, bodies, start, end);
        std::map<std::pair<int, int>, int> found;
        for (const Event& event : events) {
            EXPECT_EQ(event.EventType(), contra ? EventType::Contraparallel : EventType::Parallel);
            int first = BodyAt(*ephemeris, event, 0), second = BodyAt(*ephemeris, event, 6);
            EXPECT_TRUE(IsExact(*ephemeris, !contra, first, second, Instant(event)))
                << event.DateTimeUtc().ToString() << " " << event.EventDescription();
            ++found[std::pair(std::min(first, second), std::max(first, second))];
        }
        for (std::size_t i = 0; i < bodies.size(); ++i)
            for (std::size_t j = i + 1; j < bodies.size(); ++j) {
                int a = bodies[i].Nbr(), b = bodies[j].Nbr();
                int reported = found[std::pair(std::min(a, b), std::max(a, b))];
                EXPECT_EQ(reported,
                          CountCrossings(*ephemeris, a, b, JulianDay(2024, 1, 1), JulianDay(2024, 2, 15), contra))
                    << bodies[i].Name() << " and " << bodies[j].Name() << (contra ? " contraparallel" : " parallel");
            }
    }
}

// On the ecliptic plane the search follows ecliptic latitudes. The Sun's stays within a
// second of arc of zero, so whenever the Moon's latitude passes the Sun's it also passes
// its negative in the same step: the combined search reports both, the parallel and the
// contraparallel beside it, as the two searches alone do.
TEST_F(MundaneParallelsGeneratorTest, OnTheEclipticTheCombinedSearchKeepsBothCrossingsOfAStep)
{
    auto ephemeris = Geocentric();
    auto moon = Bodies(*ephemeris, {Moon}), sun = Bodies(*ephemeris, {Sun});
    const LocalDateTime start = Local(2024, 3, 1), end = Local(2024, 5, 1);
    std::vector<Event> both = MundaneParallels<MundaneParallelsGenerator>(ephemeris, moon, sun, start, end);
    std::vector<Event> parallels = MundaneParallels<MundaneParallelGenerator>(ephemeris, moon, sun, start, end);
    std::vector<Event> contraparallels =
        MundaneParallels<MundaneContraparallelGenerator>(ephemeris, moon, sun, start, end);

    // The Moon crosses the ecliptic twice a month.
    ASSERT_EQ(parallels.size(), 4u);
    ASSERT_EQ(contraparallels.size(), parallels.size());
    ASSERT_EQ(both.size(), 2 * parallels.size());
    for (std::size_t i = 0; i < parallels.size(); ++i) {
        // In time order: the pair of one node passage, whichever comes first.
        const bool parallelFirst = Instant(parallels[i]) < Instant(contraparallels[i]);
        const Event& parallel = both[2 * i + (parallelFirst ? 0 : 1)];
        const Event& contraparallel = both[2 * i + (parallelFirst ? 1 : 0)];
        EXPECT_EQ(parallel.EventType(), EventType::Parallel);
        EXPECT_EQ(Instant(parallel), Instant(parallels[i]));
        EXPECT_EQ(contraparallel.EventType(), EventType::Contraparallel);
        EXPECT_EQ(Instant(contraparallel), Instant(contraparallels[i]));
        EXPECT_TRUE(IsExact(*ephemeris, true, Moon, Sun, Instant(parallels[i])));
        EXPECT_TRUE(IsExact(*ephemeris, false, Moon, Sun, Instant(contraparallels[i])));
        EXPECT_LT(std::fabs(Instant(contraparallels[i]) - Instant(parallels[i])), 0.125);
        EXPECT_LT(std::fabs(Declination(*ephemeris, Moon, Instant(parallels[i]))), 0.001);
    }
}

// With the topocentric origin the Moon is seen from the location: its declination there
// differs from the geocentric one by up to a degree, which moves the parallel by hours.
TEST_F(MundaneParallelsGeneratorTest, TopocentricSearchesSeeTheMoonFromTheLocation)
{
    auto topocentric = Equatorial(CoordinateOrigin::Topocentric);
    auto geocentric = Equatorial();
    std::vector<Event> seen = MundaneParallels<MundaneParallelGenerator>(
        topocentric, Bodies(*topocentric, {Moon}), Bodies(*topocentric, {Sun}), Local(2024, 4, 7), Local(2024, 4, 10));
    std::vector<Event> central = MundaneParallels<MundaneParallelGenerator>(
        geocentric, Bodies(*geocentric, {Moon}), Bodies(*geocentric, {Sun}), Local(2024, 4, 7), Local(2024, 4, 10));
    ASSERT_EQ(seen.size(), 1u);
    ASSERT_EQ(central.size(), 1u);
    EXPECT_GT(std::fabs(Instant(seen[0]) - Instant(central[0])), 0.5 / 24.0);

    topocentric->SetTopocentricLocation(Greenwich());
    EXPECT_TRUE(IsExact(*topocentric, true, Moon, Sun, Instant(seen[0])));
    Ephemeris::ResetThread();
}

}  // namespace
}  // namespace orbalt
