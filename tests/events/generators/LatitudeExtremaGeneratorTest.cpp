#include <cmath>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GeneratorTestSupport.h"
#include "events/generators/LatitudeExtremaGenerator.h"

namespace orbalt {
namespace {

using namespace test;
using Kind = EventTypeEnums::LatitudeExtremumType;

std::shared_ptr<LatitudeExtremaGenerator> Generator(ReferencePlane plane, const LocalDateTime& start,
                                                    const LocalDateTime& end,
                                                    std::shared_ptr<IFilterScriptRunner> filter = nullptr)
{
    return std::make_shared<LatitudeExtremaGenerator>(
        TropicalEphemeris(CoordinateOrigin::Geocentric, plane), Greenwich(), start, end, std::move(filter));
}

double ShownValue(const Event& event) { return std::stod(event.EventMetrics().at(3)); }

class LatitudeExtremaGeneratorTest : public PoolTest {};

// The Sun's declination peaks at the solstices. USNO, Earth's seasons 2024: June solstice
// 2024-06-20 20:51 UT, December solstice 2024-12-21 09:20 UT. The Sun's small latitude moves
// the declination extreme by minutes, not by half an hour.
TEST_F(LatitudeExtremaGeneratorTest, SunDeclinationExtremesAreTheSolsticesForEachSelection)
{
    const double juneSolstice = JulianDay(2024, 6, 20, 20, 51);
    const double decemberSolstice = JulianDay(2024, 12, 21, 9, 20);
    struct Case {
        int selection;
        std::vector<EventType> types;
        std::vector<double> instants;
    };
    const Case cases[] = {
        {0, {EventType::DeclinationMaximum, EventType::DeclinationMinimum}, {juneSolstice, decemberSolstice}},
        {1, {EventType::DeclinationMinimum}, {decemberSolstice}},
        {2, {EventType::DeclinationMaximum}, {juneSolstice}},
        {3, {EventType::DeclinationMaximum, EventType::DeclinationMinimum}, {juneSolstice, decemberSolstice}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selection);
        auto generator = Generator(ReferencePlane::Equatorial, Local(2024, 6, 1), Local(2025, 1, 1));
        generator->SetSelectedKind(static_cast<Kind>(c.selection));
        std::vector<Event> events = Search(*generator, {GeoBody(Sun)});
        ASSERT_EQ(events.size(), c.types.size());
        for (std::size_t i = 0; i < events.size(); ++i) {
            EXPECT_EQ(events[i].EventType(), c.types[i]);
            EXPECT_NEAR(DaysBetween(events[i], c.instants[i]), 0.0, 0.02);
            // The true obliquity of 2024 is 23.44 degrees.
            EXPECT_NEAR(std::fabs(ShownValue(events[i])), 23.44, 0.01);
        }
        EXPECT_EQ(events.front().EventMetrics().back(), "");
    }
}

// The Moon's extremes in January 2025, near the major lunar standstill of 2024-2025, when
// its declination reaches about 28.6 degrees (23.44 + 5.15) either side of the equator; its
// ecliptic latitude swings through its inclination of 5.145 +- 0.15 degrees. Extremes of the
// two kinds alternate half a tropical month (13.66 days) apart.
TEST_F(LatitudeExtremaGeneratorTest, MoonExtremesAlternateAtThePublishedAmplitudes)
{
    struct Case {
        ReferencePlane plane;
        EventType maximum;
        EventType minimum;
        double low;
        double high;
    };
    const Case cases[] = {
        {ReferencePlane::Equatorial, EventType::DeclinationMaximum, EventType::DeclinationMinimum, 28.2, 28.8},
        {ReferencePlane::Ecliptic, EventType::LatitudeMaximum, EventType::LatitudeMinimum, 4.95, 5.35},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.plane));
        auto generator = Generator(c.plane, Local(2025, 1, 1), Local(2025, 3, 1));
        std::vector<Event> events = Search(*generator, {GeoBody(Moon)});
        ASSERT_EQ(events.size(), 4u);
        for (std::size_t i = 0; i < events.size(); ++i) {
            bool maximum = events[i].EventType() == c.maximum;
            EXPECT_TRUE(maximum || events[i].EventType() == c.minimum);
            EXPECT_GT(std::fabs(ShownValue(events[i])), c.low);
            EXPECT_LT(std::fabs(ShownValue(events[i])), c.high);
            EXPECT_EQ(ShownValue(events[i]) > 0, maximum);
            if (i > 0) {
                EXPECT_NE(events[i].EventType(), events[i - 1].EventType());
                double gap = DaysBetween(events[i], events[i - 1].DateTimeUtc().JulianDayNbr());
                EXPECT_NEAR(gap, 13.66, 1.5);
            }
        }
    }
}

// The Sun's ecliptic latitude stays within about a second of arc and only wiggles with the
// Moon; no wiggle is a real extreme. The noise filters compare the values to five places,
// so the result must not depend on how the culture writes them: a decimal comma read back
// as a group separator would make every wiggle a hundred thousand times larger.
TEST_F(LatitudeExtremaGeneratorTest, CultureOfTheWrittenValuesDoesNotChangeTheFilters)
{
    const Culture cultures[] = {Culture::Invariant(), DecimalCommaCulture()};
    std::vector<double> instantsByCulture[2];
    for (int i = 0; i < 2; ++i) {
        ProcessCultureScope culture(cultures[i]);
        auto wiggles = Generator(ReferencePlane::Ecliptic, Local(2024, 3, 1), Local(2024, 6, 1));
        EXPECT_TRUE(Search(*wiggles, {GeoBody(Sun)}).empty());

        auto solstices = Generator(ReferencePlane::Equatorial, Local(2024, 6, 1), Local(2025, 1, 1));
        std::vector<Event> events = Search(*solstices, {GeoBody(Sun)});
        ASSERT_EQ(events.size(), 2u);
        for (const Event& event : events)
            instantsByCulture[i].push_back(event.DateTimeUtc().JulianDayNbr());
        // The row keeps the stored form, whatever the culture.
        EXPECT_TRUE(MetricText::IsNumber(events[0].EventMetrics().at(3))) << events[0].EventMetrics().at(3);
    }
    EXPECT_EQ(instantsByCulture[0], instantsByCulture[1]);
}

// The outer planets' heliocentric latitudes turn so slowly that the library's small noise
// makes many raw extremes of both kinds on each flat top and bottom; the clean-up must keep
// each real turn beside the noise. Reference: PyEphem, heliocentric latitude of date,
// extremes found by a golden-section search. A turn is as sharp as its curve allows: within a
// few days the shown value (five places) does not change for Uranus and Pluto.
struct HeliocentricTurn {
    EventType Type;
    double JulianDay;
    double Latitude;
};

struct HeliocentricCase {
    const char* Name;
    int Body;
    LocalDateTime Start, End;
    double DaysTolerance;
    std::vector<HeliocentricTurn> Turns;
};

void PrintTo(const HeliocentricCase& c, std::ostream* os) { *os << c.Name; }

class HeliocentricLatitudeTurnsTest : public testing::WithParamInterface<HeliocentricCase>, public PoolTest {};

TEST_P(HeliocentricLatitudeTurnsTest, EveryTurnIsFound)
{
    const HeliocentricCase& c = GetParam();
    auto ephemeris = TropicalEphemeris(CoordinateOrigin::Heliocentric, ReferencePlane::Ecliptic);
    std::vector<Event> events = Search(
        *std::make_shared<LatitudeExtremaGenerator>(ephemeris, Greenwich(), c.Start, c.End, nullptr),
        Bodies(*ephemeris, {c.Body}));
    ASSERT_EQ(events.size(), c.Turns.size());
    for (std::size_t i = 0; i < events.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(events[i].EventType(), c.Turns[i].Type);
        EXPECT_NEAR(DaysBetween(events[i], c.Turns[i].JulianDay), 0.0, c.DaysTolerance);
        EXPECT_NEAR(ShownValue(events[i]), c.Turns[i].Latitude, 1e-4);
    }
}

constexpr EventType Max = EventType::LatitudeMaximum, Min = EventType::LatitudeMinimum;

INSTANTIATE_TEST_SUITE_P(
    OuterPlanets, HeliocentricLatitudeTurnsTest,
    testing::Values(
        HeliocentricCase{"Saturn1965To2000", Saturn, Local(1965, 1, 1), Local(2000, 1, 1), 2.0,
                         {{Min, 2440182.94, -2.48853}, {Max, 2445208.63, 2.48583}, {Min, 2450923.88, -2.48536}}},
        HeliocentricCase{"Uranus1960To2010", Uranus, Local(1960, 1, 1), Local(2010, 1, 1), 20.0,
                         {{Max, 2438905.59, 0.77248}, {Min, 2454103.20, -0.77211}}},
        HeliocentricCase{"Pluto1900To2100", Pluto, Local(1900, 1, 1), Local(2100, 1, 1), 20.0,
                         {{Max, 2444271.92, 17.13754}, {Min, 2483642.26, -17.13615}}}),
    [](const testing::TestParamInfo<HeliocentricCase>& info) { return std::string(info.param.Name); });

// Each body is scanned over a whole cycle and an eighth of one on either side of it beyond
// both ends of the range, out to the samples of its own grid: its own step (an eighth of a
// day for the Moon, a day for the Sun) counted from 0001-01-01 00:00 UT. The search range
// spans the bodies' windows.
TEST_F(LatitudeExtremaGeneratorTest, EachBodysWindowIsItsMarginOnItsOwnGrid)
{
    auto generator = Generator(ReferencePlane::Ecliptic, Local(2024, 1, 1), Local(2024, 2, 1));
    const Body moon = GeoBody(Moon), sun = GeoBody(Sun);
    EXPECT_DOUBLE_EQ(generator->SearchMargin(Sun), 365.256 * 1.25);

    // 2024-01-01 00:00 UTC lies a few microdays after Julian day 2460310.5 (UT) and
    // 2024-02-01 after 2460341.5. The Moon's 27.321 days give 34.151, out to 34.25 on its
    // grid; the Sun's 456.57 days reach out to 457 on its grid of whole days.
    const double january = 2460310.5, february = 2460341.5;
    const auto moonWindow = generator->BodyScanWindow(moon);
    EXPECT_EQ(moonWindow.Step, 0.125);
    EXPECT_EQ(moonWindow.First(), january - 34.25);
    EXPECT_EQ(moonWindow.Last(), february + 34.25);
    const auto sunWindow = generator->BodyScanWindow(sun);
    EXPECT_EQ(sunWindow.Step, 1.0);
    EXPECT_EQ(sunWindow.First(), january - 457.0);
    EXPECT_EQ(sunWindow.Last(), february + 457.0);
    // Counted in steps from the grid's origin, Julian day 1721425.5.
    EXPECT_EQ(sunWindow.FirstIndex, 2460310 - 1721425 - 457);

    const ExtremaGeneratorBase::ScanWindow windows[] = {moonWindow, sunWindow};
    generator->ExtendSearchRange(windows);
    EXPECT_EQ(generator->SearchStart().JulianDayNbr(), january - 457.0);
    EXPECT_EQ(generator->SearchEnd().JulianDayNbr(), february + 457.0);
    EXPECT_DOUBLE_EQ(generator->RangeStart().JulianDayNbr(), JulianDay(2024, 1, 1));
    generator->ExtendSearchRange({});
    EXPECT_EQ(generator->SearchStart(), generator->RangeStart());
    EXPECT_EQ(generator->SearchEnd(), generator->RangeEnd());

    // At 03:00 the Moon's margins end 0.026 and 0.276 days past an eighth of a day, the
    // Sun's 0.445 and 0.695 days past a whole day.
    auto later = Generator(ReferencePlane::Ecliptic, Local(2024, 1, 1, 3), Local(2024, 2, 1, 3));
    EXPECT_EQ(later->BodyScanWindow(moon).First(), january - 34.125);
    EXPECT_EQ(later->BodyScanWindow(moon).Last(), february + 34.375);
    EXPECT_EQ(later->BodyScanWindow(sun).First(), january - 457.0);
    EXPECT_EQ(later->BodyScanWindow(sun).Last(), february + 457.0);

    // The start stops at the first instant the program computes; the end has no limit.
    auto earliest = Generator(ReferencePlane::Ecliptic, Local(1, 1, 1), Local(1, 2, 1));
    EXPECT_EQ(earliest->BodyScanWindow(sun).FirstIndex, 0);
    EXPECT_DOUBLE_EQ(earliest->BodyScanWindow(sun).First(), 1721425.5);
    EXPECT_DOUBLE_EQ(earliest->BodyScanWindow(sun).Last(), 1721425.5 + 31.0 + 457.0);
    EXPECT_DOUBLE_EQ(earliest->BodyScanWindow(moon).First(), 1721425.5);
}

// A body's step ends at the samples of its own grid: the first step a scan from an instant
// takes is the one ending at the first sample after it, never before the window's first.
TEST_F(LatitudeExtremaGeneratorTest, TheFirstStepEndsAtTheFirstSampleAfterTheInstant)
{
    const ExtremaGeneratorBase::ScanWindow venus{0.75, 100, 200};
    struct Case {
        const char* name;
        double instant;
        std::int64_t index;
    };
    const double origin = 1721425.5;
    const Case cases[] = {
        {"before the window", origin + 10.0, 101},
        {"on the window's first sample", origin + 75.0, 101},
        {"between samples", origin + 100.0, 134},
        {"on a sample", origin + 75.0 + 0.75 * 33, 134},
        {"on the last sample", origin + 150.0, 201},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(venus.FirstStepEndAfter(c.instant), c.index);
    }
}

TEST_F(LatitudeExtremaGeneratorTest, EmptyInputsAndRejectingFilterGiveNoEvents)
{
    auto reversed = Generator(ReferencePlane::Ecliptic, Local(2025, 3, 1), Local(2025, 1, 1));
    EXPECT_TRUE(Search(*reversed, {GeoBody(Moon)}).empty());

    auto noBodies = Generator(ReferencePlane::Ecliptic, Local(2025, 1, 1), Local(2025, 3, 1));
    EXPECT_TRUE(Search(*noBodies, {}).empty());

    auto filter = FixedAnswer(false);
    auto filtered = Generator(ReferencePlane::Ecliptic, Local(2025, 1, 1), Local(2025, 3, 1), filter);
    EXPECT_TRUE(Search(*filtered, {GeoBody(Moon)}).empty());
    EXPECT_GE(filter->Runs(), 4);
}

TEST_F(LatitudeExtremaGeneratorTest, CancelledSearchReturnsNoEvents)
{
    auto generator = Generator(ReferencePlane::Ecliptic, Local(2025, 1, 1), Local(2025, 3, 1));
    ExpectCancelledAtFirstReport(*generator, {GeoBody(Moon)});

    std::stop_source stopped;
    stopped.request_stop();
    EXPECT_THROW(Search(*generator, {GeoBody(Moon)}, [](int) {}, stopped.get_token()),
                 OperationCanceledError);
}

}  // namespace
}  // namespace orbalt
