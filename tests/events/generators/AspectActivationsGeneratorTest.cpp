#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GeneratorTestSupport.h"
#include "TestSupport.h"
#include "ephemeris/ZodiacMath.h"
#include "events/generators/AspectActivationsGenerator.h"

namespace orbalt {
namespace {

using namespace orbalt::test;

// A chart of our own: New York, 1991-01-21 07:00 EST (12:00 UT). Its Sun (about 0°56' Aquarius) and
// Saturn (about 28°05' Capricorn) lie 0.45 and 2.4 degrees from the great conjunction of
// Jupiter and Saturn (2020-12-21 18:20 UT, 0°29' Aquarius; Sky & Telescope); its Moon is
// far away, in Aries.
NatalRecord TestChart()
{
    return NatalRecord("Test chart", Local(1991, 1, 21, 7, 0), "America/New_York", "New York", 40.7128, -74.006, 33.0);
}

struct ActivationCase {
    const char* Name;
    double TransitOrb;
    std::vector<int> ExpectedNatalBodies;
};

void PrintTo(const ActivationCase& c, std::ostream* os) { *os << c.Name; }

class GreatConjunctionActivation : public testing::WithParamInterface<ActivationCase>, public PoolTest {};

const ActivationCase activationCases[] = {
    {"OrbOfOneReachesTheSun", 1.0, {Sun}},
    // Both transiting bodies near the same natal body still give one event for it.
    {"OrbOfThreeReachesSunAndSaturn", 3.0, {Sun, Saturn}},
    {"OrbOfATenthReachesNothing", 0.1, {}},
};

TEST_P(GreatConjunctionActivation, OneEventPerNatalBodyInReach)
{
    const ActivationCase& c = GetParam();
    auto ephemeris = Geocentric();
    NatalRecord chart = TestChart();
    auto events = PairActivations<AspectActivationsGenerator>(ephemeris, chart, Local(2020, 12, 1), Local(2021, 1, 10),
                                                              c.TransitOrb, Jupiter, Saturn, {0}, {Sun, Moon, Saturn});

    ASSERT_EQ(events.size(), c.ExpectedNatalBodies.size());
    double natalJd = JulianDay(1991, 1, 21, 12, 0);
    std::vector<std::string> natalNames;
    for (const Event& event : events) {
        EXPECT_EQ(event.EventType(), EventType::AspectActivation);
        double jd = event.DateTimeUtc().JulianDayNbr();
        EXPECT_NEAR(MinutesBetween(jd, JulianDay(2020, 12, 21, 18, 20)), 0.0, 3.0);
        natalNames.push_back(event.EventMetrics()[15]);
        // The natal columns hold the position at the natal instant, read in the chart's zone.
        int natalNbr = event.EventMetrics()[15] == "Sun" ? Sun : Saturn;
        double natalLongitude = ephemeris->GetBodyPos(natalNbr, natalJd, chart).Longitude;
        EXPECT_NEAR(std::stod(event.EventMetrics()[16]), natalLongitude, 1e-5);
    }
    std::vector<std::string> expected;
    for (int nbr : c.ExpectedNatalBodies)
        expected.push_back(ephemeris->EphemerisBodies().BodiesByNbr().at(nbr).Name());
    std::sort(natalNames.begin(), natalNames.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(natalNames, expected);
}

INSTANTIATE_TEST_SUITE_P(Jupiter2020, GreatConjunctionActivation, testing::ValuesIn(activationCases),
                         [](const auto& info) { return std::string(info.param.Name); });

class AspectActivationsGeneratorTest : public PoolTest {};

TEST_F(AspectActivationsGeneratorTest, FilterSeesBothTransitingBodiesThenTheNatalOne)
{
    auto ephemeris = Geocentric();
    NatalRecord chart = TestChart();
    auto filter = std::make_shared<RecordingFilter>(false);
    auto events = PairActivations<AspectActivationsGenerator>(ephemeris, chart, Local(2020, 12, 1), Local(2021, 1, 10),
                                                              3.0, Jupiter, Saturn, {0}, {Sun, Moon, Saturn}, filter);
    EXPECT_TRUE(events.empty());
    // Once per natal body in reach; the Moon is out of reach and never asked about.
    EXPECT_EQ(filter->Calls(), (std::vector<std::vector<int>>{{Jupiter, Saturn, Sun}, {Jupiter, Saturn, Saturn}}));
}

TEST_F(AspectActivationsGeneratorTest, EmptyNatalListGivesNoEventsButWalksTheRange)
{
    auto ephemeris = Geocentric();
    NatalRecord chart = TestChart();
    ProgressLog progress;
    auto events =
        PairActivations<AspectActivationsGenerator>(ephemeris, chart, Local(2020, 12, 1), Local(2021, 1, 10), 3.0,
                                                    Jupiter, Saturn, {0}, {}, nullptr, progress.Callback());
    EXPECT_TRUE(events.empty());
    ASSERT_FALSE(progress.Percents().empty());
    EXPECT_EQ(progress.Percents().back(), 100);
}

}  // namespace
}  // namespace orbalt
