#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GeneratorTestSupport.h"
#include "TestSupport.h"
#include "base/NumberFormat.h"
#include "ephemeris/ZodiacMath.h"
#include "events/generators/ConjunctionActivationsGenerator.h"

namespace orbalt {
namespace {

using namespace orbalt::test;

// A chart of our own: 1985-10-22 12:00 UT at Greenwich, with the Sun near 29°02' Libra.
// The great conjunction of Jupiter and Saturn (2020-12-21 18:20 UT at 0°29' Aquarius; Sky &
// Telescope) stands about 91.5 degrees ahead of that Sun.
NatalRecord TestChart()
{
    return NatalRecord("Test chart", Local(1985, 10, 22, 12, 0), "Etc/UTC", "Greenwich", 51.4769, 0.0, 0.0);
}

struct ConjunctionCase {
    const char* Name;
    std::vector<double> Angles;
    double TransitOrb;
    std::size_t ExpectedEvents;
};

void PrintTo(const ConjunctionCase& c, std::ostream* os) { *os << c.Name; }

class GreatConjunctionToNatalSun : public testing::WithParamInterface<ConjunctionCase>, public PoolTest {};

const ConjunctionCase conjunctionCases[] = {
    {"WaxingSquareWithinOrb", {90}, 2.0, 1},
    {"OrbTooNarrow", {90}, 1.0, 0},
    // Directed: the meeting point is 91.5 ahead of the natal Sun, not behind it.
    {"WaningSquareDoesNotMatch", {270}, 2.0, 0},
    // Overlapping windows give one event each.
    {"TwoWindowsOverlap", {90, 92}, 2.0, 2},
};

TEST_P(GreatConjunctionToNatalSun, ReportsTheMeasuredAngle)
{
    const ConjunctionCase& c = GetParam();
    auto ephemeris = Geocentric();
    NatalRecord chart = TestChart();
    auto events = PairActivations<ConjunctionActivationsGenerator>(
        ephemeris, chart, Local(2020, 12, 1), Local(2021, 1, 10), c.TransitOrb, Jupiter, Saturn, c.Angles, {Sun});
    ASSERT_EQ(events.size(), c.ExpectedEvents);
    for (const Event& event : events) {
        double jd = event.DateTimeUtc().JulianDayNbr();
        EXPECT_EQ(event.EventType(), EventType::ConjunctionActivation);
        EXPECT_NEAR(MinutesBetween(jd, JulianDay(2020, 12, 21, 18, 20)), 0.0, 3.0);
        // The cycle angle is the measured angle of the outer body from the natal Sun.
        double saturn = ephemeris->GetBodyPos(Saturn, jd, Greenwich()).Longitude;
        double natalSun = ephemeris->GetBodyPos(Sun, JulianDay(1985, 10, 22, 12, 0), chart).Longitude;
        double measured = ZodiacMath::Norm360(saturn - natalSun);
        EXPECT_GT(measured, 91.0);
        EXPECT_LT(measured, 92.0);
        EXPECT_EQ(event.EventMetrics()[12], NumberFormat::Format(measured, "0.00000"));
    }
}

INSTANTIATE_TEST_SUITE_P(Jupiter2020, GreatConjunctionToNatalSun, testing::ValuesIn(conjunctionCases),
                         [](const auto& info) { return std::string(info.param.Name); });

class ConjunctionActivationsGeneratorTest : public PoolTest {};

TEST_F(ConjunctionActivationsGeneratorTest, FilterRunsOncePerNatalBodyBeforeItsAngles)
{
    auto ephemeris = Geocentric();
    NatalRecord chart = TestChart();
    auto filter = std::make_shared<RecordingFilter>(false);
    auto events = PairActivations<ConjunctionActivationsGenerator>(
        ephemeris, chart, Local(2020, 12, 1), Local(2021, 1, 10), 2.0, Jupiter, Saturn, {90, 92}, {Sun, Moon}, filter);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(filter->Calls(), (std::vector<std::vector<int>>{{Jupiter, Saturn, Sun}, {Jupiter, Saturn, Moon}}));
}

}  // namespace
}  // namespace orbalt
