#include <algorithm>
#include <stop_token>
#include <vector>

#include <gtest/gtest.h>

#include "GeneratorTestSupport.h"
#include "base/Errors.h"
#include "events/factories/RetrogradeCycleEventFactory.h"
#include "events/generators/RetrogradeCyclesGenerator.h"

namespace orbalt {
namespace {

using namespace test;

const RetrogradeCycleEventFactory columns(ReferencePlane::Ecliptic);

double Degrees(int degrees, int minutes)
{
    return degrees + minutes / 60.0;
}

std::vector<Event> FindCycles(const Location& location, const LocalDateTime& start, const LocalDateTime& end,
                              const std::vector<int>& bodies, std::shared_ptr<IFilterScriptRunner> filter = nullptr)
{
    auto ephemeris = Geocentric();
    return Search(*std::make_shared<RetrogradeCyclesGenerator>(ephemeris, location, start, end, filter),
                  Bodies(*ephemeris, bodies));
}

struct PublishedCycle {
    double RetrogradeStation;  // Julian day, UT
    double RetrogradeLongitude;
    double DirectStation;
    double DirectLongitude;
};

// Mercury's three retrograde periods of 2024, as the almanacs publish them (station times
// to the minute in US Eastern time, converted to UT; positions to the arc-minute).
const PublishedCycle mercury2024[] = {
    {JulianDay(2024, 4, 1, 22, 14), Degrees(27, 13), JulianDay(2024, 4, 25, 12, 54), Degrees(15, 58)},
    {JulianDay(2024, 8, 5, 4, 56), 150 + Degrees(4, 6), JulianDay(2024, 8, 28, 21, 14), 120 + Degrees(21, 24)},
    {JulianDay(2024, 11, 26, 2, 42), 240 + Degrees(22, 40), JulianDay(2024, 12, 15, 20, 56), 240 + Degrees(6, 23)},
};

constexpr double ArcMinute = 1.0 / 60.0;

class RetrogradeCyclesGeneratorTest : public PoolTest {};

TEST_F(RetrogradeCyclesGeneratorTest, MercuryIn2024GivesThePublishedStationsAndShadows)
{
    std::vector<Event> events = FindCycles(Greenwich(), Local(2024, 3, 25), Local(2025, 1, 10), {Mercury});

    ASSERT_EQ(events.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Event& event = events[i];
        const PublishedCycle& expected = mercury2024[i];
        EXPECT_EQ(event.EventType(), EventType::RetrogradeCycle);
        EXPECT_EQ(Column(event, columns, "Body"), "Mercury");
        EXPECT_NEAR(DisplayTimeJulianDay(Column(event, columns, "Retrograde Station Date Time")),
                    expected.RetrogradeStation, 1.5 * Minutes);
        EXPECT_NEAR(Number(Column(event, columns, "Retrograde Station Longitude")), expected.RetrogradeLongitude,
                    ArcMinute);
        EXPECT_NEAR(DisplayTimeJulianDay(Column(event, columns, "Direct Station Date Time")), expected.DirectStation,
                    1.5 * Minutes);
        EXPECT_NEAR(Number(Column(event, columns, "Direct Station Longitude")), expected.DirectLongitude, ArcMinute);
        // The shadow is the arc between the two stations: it is entered at the direct
        // station's degree and left at the retrograde station's.
        EXPECT_NEAR(Number(Column(event, columns, "Pre-Shadow Entry Longitude")), expected.DirectLongitude, ArcMinute);
        EXPECT_NEAR(Number(Column(event, columns, "Post-Shadow Exit Longitude")), expected.RetrogradeLongitude,
                    ArcMinute);
        // The event stands at the shadow entry, and the four moments follow each other.
        const double exit = DisplayTimeJulianDay(Column(event, columns, "Post-Shadow Exit Date Time"));
        EXPECT_LT(event.DateTimeUtc().JulianDayNbr(), expected.RetrogradeStation);
        EXPECT_GT(exit, expected.DirectStation);
        EXPECT_NEAR(Number(Column(event, columns, "Pre-Shadow Period (days)")),
                    expected.RetrogradeStation - event.DateTimeUtc().JulianDayNbr(), 2 * Minutes);
    }
    // The spring shadow, published as March 18 to May 13 (US Eastern time).
    EXPECT_NEAR(events[0].DateTimeUtc().JulianDayNbr(), JulianDay(2024, 3, 19), 0.5);
    EXPECT_NEAR(DisplayTimeJulianDay(Column(events[0], columns, "Post-Shadow Exit Date Time")),
                JulianDay(2024, 5, 13, 12), 0.5);
    EXPECT_EQ(events[0].EventMetrics().back(), "");
    EXPECT_EQ(Column(events[0], columns, "Retrograde Station Sign"), "27°Ari13'");
}

struct WindowCase {
    const char* Name;
    LocalDateTime Start, End;
    std::size_t Cycles;
};

// Around Mercury's spring 2024 retrograde (station Apr 1, direct Apr 25, shadow left May 13).
const WindowCase windows[] = {
    {"WholeCycleInside", Local(2024, 3, 25), Local(2024, 5, 20), 1},
    {"StartsWhileRetrograde", Local(2024, 4, 10), Local(2024, 6, 1), 0},
    {"EndsBeforeTheShadowIsLeft", Local(2024, 3, 25), Local(2024, 5, 1), 0},
    {"EndBeforeStart", Local(2024, 5, 20), Local(2024, 3, 25), 0},
};

class RetrogradeCycleWindowTest : public testing::WithParamInterface<WindowCase>, public PoolTest {};

TEST_P(RetrogradeCycleWindowTest, OnlyCyclesWhoseStationsAndExitFallInsideAreReported)
{
    const WindowCase& window = GetParam();
    std::vector<Event> events = FindCycles(Greenwich(), window.Start, window.End, {Mercury});
    EXPECT_EQ(events.size(), window.Cycles);
    // The shadow entry may lie before the window's start.
    if (window.Cycles == 1) {
        EXPECT_LT(events[0].DateTimeUtc().JulianDayNbr(), JulianDay(2024, 3, 25));
    }
}

INSTANTIATE_TEST_SUITE_P(Mercury2024, RetrogradeCycleWindowTest, testing::ValuesIn(windows),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(RetrogradeCyclesGeneratorTest, TheFilterDecidesOnTheRetrogradeStationAlone)
{
    // Rejects stations in Aries: Mercury's April cycle goes, August and November stay.
    auto filter = RejectLongitudes(0.0, 30.0);
    std::vector<Event> events = FindCycles(Greenwich(), Local(2024, 3, 25), Local(2025, 1, 10), {Mercury}, filter);

    ASSERT_EQ(events.size(), 2u);
    EXPECT_NEAR(DisplayTimeJulianDay(Column(events[0], columns, "Retrograde Station Date Time")),
                mercury2024[1].RetrogradeStation, 1.5 * Minutes);
    EXPECT_NEAR(DisplayTimeJulianDay(Column(events[1], columns, "Retrograde Station Date Time")),
                mercury2024[2].RetrogradeStation, 1.5 * Minutes);
    EXPECT_EQ(filter->Runs(), 3);
}

TEST_F(RetrogradeCyclesGeneratorTest, TwoBodiesKeepTheirOwnCycles)
{
    // Venus stations retrograde on 2025 Mar 1/2 at 10°50' Aries, Mercury on Mar 15 at 9°35'
    // Aries (06:46 UT); Venus entered its shadow first.
    std::vector<Event> events = FindCycles(Greenwich(), Local(2025, 2, 1), Local(2025, 6, 15), {Mercury, Venus});

    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(Column(events[0], columns, "Body"), "Venus");
    EXPECT_NEAR(DisplayTimeJulianDay(Column(events[0], columns, "Retrograde Station Date Time")), JulianDay(2025, 3, 2),
                0.5);
    EXPECT_NEAR(Number(Column(events[0], columns, "Retrograde Station Longitude")), Degrees(10, 50), ArcMinute);
    EXPECT_EQ(Column(events[1], columns, "Body"), "Mercury");
    EXPECT_NEAR(DisplayTimeJulianDay(Column(events[1], columns, "Retrograde Station Date Time")),
                JulianDay(2025, 3, 15, 6, 46), 1.5 * Minutes);
    EXPECT_NEAR(Number(Column(events[1], columns, "Retrograde Station Longitude")), Degrees(9, 35), ArcMinute);
}

struct ZoneCase {
    const char* Name;
    Location Place;
};

// Berlin moved its clocks forward by an hour on 2024-03-31, between Mercury's entry into its
// spring shadow (Mar 19) and its retrograde station (Apr 1); New York had done so on Mar 10,
// before the cycle began.
const ZoneCase zones[] = {
    {"Utc", Greenwich()},
    {"Berlin", Location("Berlin", "Europe/Berlin", 52.52, 13.405, 112.0)},
    {"NewYork", NewYork()},
};

class RetrogradePeriodTest : public testing::WithParamInterface<ZoneCase>, public PoolTest {};

// A period is the time between two moments of the sky, whatever the study zone's clocks do
// meanwhile. Reference (PyEphem, Mercury's apparent longitude of date): shadow entered
// 2024-03-19 03:39 UT, retrograde station Apr 1 22:14, direct station Apr 25 12:54, shadow
// left May 13 09:01 UT: 13.7745, 23.6109 and 17.8383 days.
TEST_P(RetrogradePeriodTest, PeriodsAreTheDaysBetweenTheMomentsInAnyZone)
{
    const LocalDateTime start = Local(2024, 3, 1), end = Local(2024, 6, 1);
    std::vector<Event> events = FindCycles(GetParam().Place, start, end, {Mercury});
    std::vector<Event> utc = FindCycles(Greenwich(), start, end, {Mercury});

    ASSERT_EQ(events.size(), 1u);
    ASSERT_EQ(utc.size(), 1u);
    struct Period {
        const char* Header;
        double Days;
    };
    const Period periods[] = {
        {"Pre-Shadow Period (days)", 13.7745},
        {"Retrograde Period (days)", 23.6109},
        {"Post-Shadow Period (days)", 17.8383},
    };
    for (const Period& period : periods) {
        SCOPED_TRACE(period.Header);
        // Two ephemerides agree on these moments to a minute or so.
        EXPECT_NEAR(Number(Column(events[0], columns, period.Header)), period.Days, 0.002);
        EXPECT_EQ(Column(events[0], columns, period.Header), Column(utc[0], columns, period.Header));
    }
}

INSTANTIATE_TEST_SUITE_P(Mercury2024, RetrogradePeriodTest, testing::ValuesIn(zones),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(RetrogradeCyclesGeneratorTest, CancellingReturnsNoEvents)
{
    auto generator = std::make_shared<RetrogradeCyclesGenerator>(Geocentric(), Greenwich(), Local(2024, 1, 1),
                                                                 Local(2026, 1, 1), nullptr);
    std::stop_source stop;
    std::vector<int> reports;
    auto future = generator->GetAsync(
        {GeoBody(Mercury)},
        [&](int percent) {
            reports.push_back(percent);
            stop.request_stop();
        },
        stop.get_token());
    EXPECT_THROW(Await(std::move(future)), OperationCanceledError);
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(RetrogradeCyclesGeneratorTest, ReportsWholePercentsUpToOneHundred)
{
    auto generator = std::make_shared<RetrogradeCyclesGenerator>(Geocentric(), Greenwich(), Local(2024, 3, 25),
                                                                 Local(2024, 5, 20), nullptr);
    std::vector<int> reports;
    Await(generator->GetAsync({GeoBody(Mercury)}, [&](int percent) { reports.push_back(percent); }, {}));
    ASSERT_FALSE(reports.empty());
    EXPECT_TRUE(std::is_sorted(reports.begin(), reports.end()));
    EXPECT_GT(reports.front(), 0);
    EXPECT_EQ(reports.back(), 100);
}

}  // namespace
}  // namespace orbalt
