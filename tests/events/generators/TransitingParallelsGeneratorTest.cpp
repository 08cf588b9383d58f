#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "GeneratorTestSupport.h"
#include "ephemeris/EphemerisFactory.h"
#include "ephemeris/NatalRecord.h"
#include "events/generators/TransitingContraparallelGenerator.h"
#include "events/generators/TransitingParallelGenerator.h"
#include "events/generators/TransitingParallelsGenerator.h"

namespace orbalt {
namespace {

using namespace test;

// USNO, Earth's seasons: March equinox 2023 March 20 21:24 UTC; March equinox 2024 March 20
// 03:06 UTC and September equinox 2024 September 22 12:44 UTC.
NatalRecord BornAtTheEquinoxOf2023()
{
    return NatalRecord("Equinox", Local(2023, 3, 20, 21, 24), "Etc/UTC", "Greenwich", 51.4769, 0.0, 0.0);
}

template <typename Generator>
std::vector<Event> Search(std::shared_ptr<Ephemeris> ephemeris, const NatalRecord& natal, std::vector<Body> transiting,
                          std::vector<Body> natalBodies, LocalDateTime start, LocalDateTime end)
{
    auto generator = std::make_shared<Generator>(ephemeris, Greenwich(), start, end, nullptr);
    return generator
        ->GetAsync(natal, natal.NatalDateTime(), std::move(transiting), std::move(natalBodies), [](int) {}, {})
        .get();
}

class TransitingParallelsGeneratorTest : public PoolTest {};

// The natal Sun of an equinox stands on the equator, so the transiting Sun comes back to its
// declination at the next equinoxes. With a natal declination (all but) zero the parallel
// and the contraparallel fall in the same step: the combined search reports both, each
// single-kind search its own kind at the same instants.
TEST_F(TransitingParallelsGeneratorTest, TheSunOfAnEquinoxIsParalleledAtTheNextEquinoxes)
{
    auto ephemeris = Equatorial();
    const NatalRecord natal = BornAtTheEquinoxOf2023();
    const double natalDeclination = Declination(*ephemeris, Sun, JulianDay(2023, 3, 20, 21, 24));
    ASSERT_LT(std::fabs(natalDeclination), 0.001);
    const double equinoxes[] = {JulianDay(2024, 3, 20, 3, 6), JulianDay(2024, 9, 22, 12, 44)};

    struct Case {
        std::vector<Event> events;
        EventType type;
    };
    auto sun = Bodies(*ephemeris, {Sun});
    std::vector<Event> both =
        Search<TransitingParallelsGenerator>(ephemeris, natal, sun, sun, Local(2024, 1, 1), Local(2025, 1, 1));
    ASSERT_EQ(both.size(), 4u);
    std::vector<Event> bothParallels, bothContraparallels;
    for (const Event& event : both)
        (event.EventType() == EventType::TransitingParallel ? bothParallels : bothContraparallels).push_back(event);
    const Case cases[] = {
        {bothParallels, EventType::TransitingParallel},
        {bothContraparallels, EventType::TransitingContraparallel},
        {Search<TransitingParallelGenerator>(ephemeris, natal, sun, sun, Local(2024, 1, 1), Local(2025, 1, 1)),
         EventType::TransitingParallel},
        {Search<TransitingContraparallelGenerator>(ephemeris, natal, sun, sun, Local(2024, 1, 1), Local(2025, 1, 1)),
         EventType::TransitingContraparallel},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(c.events.size(), 2u);
        for (std::size_t i = 0; i < 2; ++i) {
            const Event& event = c.events[i];
            EXPECT_EQ(event.EventType(), c.type);
            EXPECT_LT(std::fabs(Instant(event) - equinoxes[i]), 3.0 / 1440.0) << event.DateTimeUtc().ToString();
            double transiting = Declination(*ephemeris, Sun, Instant(event));
            double target = c.type == EventType::TransitingParallel ? natalDeclination : -natalDeclination;
            EXPECT_NEAR(transiting, target, DeclinationTolerance);
        }
    }
}

// The Moon paralleling its own natal place: each time its declination returns to the natal
// value, counted independently on an hourly grid; the natal chart is computed at the natal
// moment read in the natal record's zone.
TEST_F(TransitingParallelsGeneratorTest, TheMoonReturnsToItsNatalDeclinationEveryTimeItPassesIt)
{
    auto ephemeris = Equatorial();
    const NatalRecord natal("Tokyo birth", Local(1990, 6, 15, 9, 30), "Asia/Tokyo", "Tokyo", 35.68, 139.69, 130.0);
    const double natalDeclination = Declination(*ephemeris, Moon, JulianDay(1990, 6, 15, 0, 30));
    auto moon = Bodies(*ephemeris, {Moon});
    std::vector<Event> events =
        Search<TransitingParallelGenerator>(ephemeris, natal, moon, moon, Local(2024, 1, 1), Local(2024, 3, 1));

    int crossings = 0;
    double previous = Declination(*ephemeris, Moon, JulianDay(2024, 1, 1)) - natalDeclination;
    for (double t = JulianDay(2024, 1, 1) + 1.0 / 24.0; t <= JulianDay(2024, 3, 1); t += 1.0 / 24.0) {
        double current = Declination(*ephemeris, Moon, t) - natalDeclination;
        if ((previous <= 0 && current > 0) || (previous >= 0 && current < 0))
            ++crossings;
        previous = current;
    }
    ASSERT_GE(crossings, 4);
    ASSERT_EQ(static_cast<int>(events.size()), crossings);
    for (const Event& event : events) {
        EXPECT_NEAR(Declination(*ephemeris, Moon, Instant(event)), natalDeclination, DeclinationTolerance);
        EXPECT_EQ(event.EventMetrics()[0], "Moon");
        EXPECT_EQ(event.EventMetrics()[6], "Moon");
    }
}

// Right ascension and declination know no zodiac: on the equatorial plane a sidereal study
// finds the tropical study's events, at the same instants (Jupiter parallel to the MC of a
// chart cast in Osaka, 27 Mar 2024 about 13:48 UT).
TEST_F(TransitingParallelsGeneratorTest, ASiderealStudyOnTheEquatorFindsTheTropicalEvents)
{
    const NatalRecord osaka("Osaka", Local(1990, 12, 24, 3, 5), "Asia/Tokyo", "Osaka", 34.6937, 135.5023, 0.0);
    auto tropical = TropicalEphemeris(CoordinateOrigin::Geocentric, ReferencePlane::Equatorial);
    auto sidereal = EphemerisFactory::Build(ZodiacSystem::Sidereal, CoordinateOrigin::Geocentric,
                                            ReferencePlane::Equatorial);
    auto search = [&](std::shared_ptr<Ephemeris> ephemeris) {
        return Search<TransitingParallelsGenerator>(ephemeris, osaka, Bodies(*ephemeris, {Jupiter}),
                                                    Bodies(*ephemeris, {1001}), Local(2024, 3, 1), Local(2024, 5, 1));
    };
    const std::vector<Event> expected = search(tropical);
    const std::vector<Event> actual = search(sidereal);
    ASSERT_EQ(expected.size(), 1u);
    EXPECT_NEAR(MinutesFrom(expected[0], 2024, 3, 27, 13, 48), 0.0, 15.0);
    ASSERT_EQ(actual.size(), expected.size());
    EXPECT_EQ(actual[0].EventType(), expected[0].EventType());
    EXPECT_NEAR(MinutesBetween(Instant(actual[0]), Instant(expected[0])), 0.0, 0.01);
}

}  // namespace
}  // namespace orbalt
