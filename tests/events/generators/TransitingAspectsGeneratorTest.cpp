/*
 * Searches for transits to a natal chart with TransitingAspectsGenerator and confirms each hit by
 * computing the positions again at the instant found. A shared helper builds the generator, starts
 * the search and waits for its result; the natal side is recomputed at a fixed Julian day that has
 * to agree with the charts used. The cases cover a retrograde loop, directed angles under
 * different orbs, separate observers for the natal and transiting bodies, and a repeated natal
 * body.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GeneratorTestSupport.h"
#include "TestSupport.h"
#include "base/Errors.h"
#include "ephemeris/ZodiacMath.h"
#include "events/generators/TransitingAspectsGenerator.h"

namespace orbalt {
namespace {

using namespace orbalt::test;

// A chart of our own: Paris, 1990-06-06 14:00 CEST (12:00 UT), Sun near 15°32' Gemini.
NatalRecord TestChart()
{
    return NatalRecord("Test chart", Local(1990, 6, 6, 14, 0), "Europe/Paris", "Paris", 48.8566, 2.3522, 115.0);
}
// Must stay in step with TestChart, since the expected natal places are computed from it. The
// Sydney chart below shares it: 22:00 there, ten hours ahead of UT, is also 12:00 UT.
const double natalJd = JulianDay(1990, 6, 6, 12, 0);

std::vector<Event> Transits(const std::shared_ptr<Ephemeris>& ephemeris, const Location& location,
                            const NatalRecord& chart, LocalDateTime start, LocalDateTime end, std::vector<int> transiting,
                            std::vector<int> natal, std::vector<double> angles, double transitOrb = 1.0)
{
    auto generator = std::make_shared<TransitingAspectsGenerator>(ephemeris, location, start, end, nullptr);
    // The two empty arguments leave the search without a progress callback and with a default last
    // argument. get() blocks until the search ends and rethrows its error, so a failed run
    // surfaces in the calling test.
    return generator
        ->GetAsync(chart, chart.NatalDateTime(), transitOrb, Bodies(*ephemeris, transiting), Bodies(*ephemeris, natal),
                   angles, {}, {})
        .get();
}

class TransitingAspectsGeneratorTest : public PoolTest {};

// Mars turned retrograde at 25°36' Gemini on 2022-10-30 and direct at 8°08' Gemini on
// 2023-01-12 (published station dates): a natal point at 15°32' Gemini inside that loop is
// passed three times, forward, backward and forward again.
TEST_F(TransitingAspectsGeneratorTest, RetrogradeLoopPassesTheNatalPointThreeTimes)
{
    auto ephemeris = Geocentric();
    NatalRecord chart = TestChart();
    // The window spans both stations with room on either side, so the first and last direct passes
    // fall inside it too.
    auto events = Transits(ephemeris, Greenwich(), chart, Local(2022, 8, 1), Local(2023, 3, 1), {Mars}, {Sun}, {0});
    ASSERT_EQ(events.size(), 3u);

    double natalSun = ephemeris->GetBodyPos(Sun, natalJd, chart).Longitude;
    const double retrogradeStation = JulianDay(2022, 10, 30), directStation = JulianDay(2023, 1, 12);
    for (std::size_t i = 0; i < events.size(); ++i) {
        double jd = events[i].DateTimeUtc().JulianDayNbr();
        BodyPosition mars = ephemeris->GetBodyPos(Mars, jd, Greenwich());
        EXPECT_NEAR(ZodiacMath::Separation(mars.Longitude, natalSun), 0.0, 1e-6);
        // Only the middle pass may happen while Mars moves backward.
        EXPECT_EQ(mars.LongitudeSpeed < 0, i == 1);
        EXPECT_EQ(events[i].EventType(), EventType::TransitingAspect);
    }
    EXPECT_LT(events[0].DateTimeUtc().JulianDayNbr(), retrogradeStation);
    EXPECT_GT(events[1].DateTimeUtc().JulianDayNbr(), retrogradeStation);
    EXPECT_LT(events[1].DateTimeUtc().JulianDayNbr(), directStation);
    EXPECT_GT(events[2].DateTimeUtc().JulianDayNbr(), directStation);
}

struct SolarTransitCase {
    const char* Name;
    // Directed from the natal to the transiting Sun, in degrees. The natal Sun is near 75.5, so 90
    // puts the transiting Sun near 165.5 in September and 270 puts it near 345.5 in March.
    double Angle;
    int ExpectedMonth;  // of 2024
};

void PrintTo(const SolarTransitCase& c, std::ostream* os) { *os << c.Name; }

class SolarTransitOfNatalSun : public testing::WithParamInterface<SolarTransitCase>, public PoolTest {};

// The transiting Sun meets itself once a year, and reaches each directed angle once.
const SolarTransitCase solarCases[] = {
    {"Return", 0, 6},
    {"WaxingSquareAhead", 90, 9},
    {"WaningSquareBehind", 270, 3},
};

TEST_P(SolarTransitOfNatalSun, FoundOnceWhateverTheOrb)
{
    const SolarTransitCase& c = GetParam();
    auto ephemeris = Geocentric();
    NatalRecord chart = TestChart();
    double natalSun = ephemeris->GetBodyPos(Sun, natalJd, chart).Longitude;
    // The orb must not affect the result: with 0 the exact hit is still found, and with 10 it is
    // still a single event.
    for (double transitOrb : {0.0, 10.0}) {
        auto events = Transits(ephemeris, Greenwich(), chart, Local(2024, 1, 1), Local(2024, 12, 31), {Sun}, {Sun},
                               {c.Angle}, transitOrb);
        ASSERT_EQ(events.size(), 1u) << "orb " << transitOrb;
        double jd = events[0].DateTimeUtc().JulianDayNbr();
        EXPECT_EQ(events[0].DateTimeUtc().Month(), c.ExpectedMonth);
        double sun = ephemeris->GetBodyPos(Sun, jd, Greenwich()).Longitude;
        // The difference is folded into one turn before it is compared with the directed angle.
        // For the return it may land just under 360, which is as close to 0 as a value just above
        // it.
        EXPECT_NEAR(ZodiacMath::Separation(ZodiacMath::Norm360(sun - natalSun), c.Angle), 0.0, 1e-6);
    }
}

INSTANTIATE_TEST_SUITE_P(Year2024, SolarTransitOfNatalSun, testing::ValuesIn(solarCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Topocentric: the natal Moon is seen from the birth place (Sydney), the transiting Sun
// from the study's place (Greenwich). The Moon's parallax is up to a degree, so a mix-up
// of the two observers shows at once.
TEST_F(TransitingAspectsGeneratorTest, TopocentricNatalChartIsSeenFromTheBirthPlace)
{
    auto ephemeris = Topocentric();
    NatalRecord sydney("Sydney chart", Local(1990, 6, 6, 22, 0), "Australia/Sydney", "Sydney", -33.8688, 151.2093, 190.0);
    auto events = Transits(ephemeris, Greenwich(), sydney, Local(2024, 1, 1), Local(2024, 12, 31), {Sun}, {Moon}, {0});
    ASSERT_EQ(events.size(), 1u);

    // One ephemeris serves both observers, so the place has to be set before each position: Sydney
    // for the natal Moon, then Greenwich for the transiting Sun.
    ephemeris->SetTopocentricLocation(sydney);
    double natalMoon = ephemeris->GetBodyPos(Moon, natalJd, sydney).Longitude;
    ephemeris->SetTopocentricLocation(Greenwich());
    double jd = events[0].DateTimeUtc().JulianDayNbr();
    double sun = ephemeris->GetBodyPos(Sun, jd, Greenwich()).Longitude;
    // This column holds the natal body's longitude as text; it shows directly which observer the
    // natal Moon was computed for.
    EXPECT_NEAR(std::stod(events[0].EventMetrics()[10]), natalMoon, 1e-5);
    EXPECT_NEAR(ZodiacMath::Separation(sun, natalMoon), 0.0, 1e-6);
}

TEST_F(TransitingAspectsGeneratorTest, NatalBodyListedTwiceFailsTheRun)
{
    auto ephemeris = Geocentric();
    NatalRecord chart = TestChart();
    // One natal Sun would be a valid request, so the repeated entry is what must raise the error.
    EXPECT_THROW(Transits(ephemeris, Greenwich(), chart, Local(2024, 1, 1), Local(2024, 2, 1), {Sun}, {Sun, Sun}, {0}),
                 ArgumentError);
}

}  // namespace
}  // namespace orbalt
