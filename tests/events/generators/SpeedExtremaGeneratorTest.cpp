#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GeneratorTestSupport.h"
#include "events/generators/SpeedExtremaGenerator.h"

namespace orbalt {
namespace {

using namespace test;
using Kind = EventTypeEnums::SpeedExtremumType;

std::shared_ptr<SpeedExtremaGenerator> Generator(const LocalDateTime& start, const LocalDateTime& end)
{
    return std::make_shared<SpeedExtremaGenerator>(
        TropicalEphemeris(CoordinateOrigin::Geocentric, ReferencePlane::Ecliptic), Greenwich(), start,
        end, nullptr);
}

class SpeedExtremaGeneratorTest : public PoolTest {};

// An outer planet retrogrades fastest about its opposition. Oppositions (USNO, Sky &
// Telescope): Jupiter 2024-12-07, Mars 2025-01-16. Neither planet has another speed extreme
// in the range; the margins the scan adds on both sides hold other extremes, which the date
// filter removes.
TEST_F(SpeedExtremaGeneratorTest, OuterPlanetsRetrogradeFastestAtOpposition)
{
    auto generator = Generator(Local(2024, 11, 15), Local(2025, 1, 31));
    std::vector<Event> events = Search(*generator, {GeoBody(Jupiter), GeoBody(Mars)});
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].EventMetrics()[0], "Jupiter");
    EXPECT_EQ(events[0].EventType(), EventType::SpeedMinimum);
    EXPECT_NEAR(DaysBetween(events[0], JulianDay(2024, 12, 7, 12)), 0.0, 1.5);
    EXPECT_EQ(events[1].EventMetrics()[0], "Mars");
    EXPECT_EQ(events[1].EventType(), EventType::SpeedMinimum);
    EXPECT_NEAR(DaysBetween(events[1], JulianDay(2025, 1, 16, 12)), 0.0, 2.0);
    EXPECT_LT(std::stod(events[1].EventMetrics()[5]), 0.0);
}

// The Moon moves fastest near perigee: the closest perigee of 2024 was 2024-10-17 00:51 UT
// (published supermoon perigee). In October 2024 it moved slowest near the apogees of
// October 2 and October 29. The selection keeps minima (1), maxima (2) or both.
TEST_F(SpeedExtremaGeneratorTest, MoonIsFastestAtPerigeeForEachSelection)
{
    const double perigee = JulianDay(2024, 10, 17, 0, 51);
    struct Case {
        int selection;
        std::vector<EventType> types;
    };
    const Case cases[] = {
        {0, {EventType::SpeedMinimum, EventType::SpeedMaximum, EventType::SpeedMinimum}},
        {1, {EventType::SpeedMinimum, EventType::SpeedMinimum}},
        {2, {EventType::SpeedMaximum}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selection);
        auto generator = Generator(Local(2024, 10, 1), Local(2024, 11, 1));
        generator->SetSelectedKind(static_cast<Kind>(c.selection));
        std::vector<Event> events = Search(*generator, {GeoBody(Moon)});
        ASSERT_EQ(events.size(), c.types.size());
        for (std::size_t i = 0; i < events.size(); ++i) {
            EXPECT_EQ(events[i].EventType(), c.types[i]);
            if (events[i].EventType() == EventType::SpeedMaximum) {
                EXPECT_NEAR(DaysBetween(events[i], perigee), 0.0, 0.5);
            }
        }
    }
}

// Every turn of a speed curve whose swing passes the body's threshold (a fiftieth of its
// greatest speed) is kept, and of a smaller wiggle on a top the highest maximum is the turn.
// Reference: PyEphem, geocentric apparent longitude (right ascension on the Equatorial
// plane) of date, its speed by central differences sampled daily.
struct SpeedTurn {
    EventType Type;
    double JulianDay;
    double Speed;
};

struct SpeedTurnsCase {
    const char* Name;
    ReferencePlane Plane;
    int Body;
    LocalDateTime Start, End;
    std::vector<SpeedTurn> Turns;
};

void PrintTo(const SpeedTurnsCase& c, std::ostream* os) { *os << c.Name; }

class SpeedTurnsTest : public testing::WithParamInterface<SpeedTurnsCase>, public PoolTest {};

TEST_P(SpeedTurnsTest, EveryTurnIsFoundAtItsHighestOrLowest)
{
    const SpeedTurnsCase& c = GetParam();
    auto generator = std::make_shared<SpeedExtremaGenerator>(
        TropicalEphemeris(CoordinateOrigin::Geocentric, c.Plane), Greenwich(), c.Start, c.End, nullptr);
    std::vector<Event> events = Search(*generator, {GeoBody(c.Body)});
    ASSERT_EQ(events.size(), c.Turns.size());
    for (std::size_t i = 0; i < events.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(events[i].EventType(), c.Turns[i].Type);
        EXPECT_NEAR(DaysBetween(events[i], c.Turns[i].JulianDay), 0.0, 1.5);
        EXPECT_NEAR(std::stod(events[i].EventMetrics().at(5)), c.Turns[i].Speed, 1e-4);
    }
}

constexpr EventType Fastest = EventType::SpeedMaximum, Slowest = EventType::SpeedMinimum;

INSTANTIATE_TEST_SUITE_P(
    Geocentric, SpeedTurnsTest,
    testing::Values(
        // Between its retrogrades of 1991 and 1993 Venus runs fastest in February 1992; a dip
        // of 0.007 degrees a day follows, then a lower maximum.
        SpeedTurnsCase{"VenusAfterItsRetrograde", ReferencePlane::Ecliptic, Venus, Local(1991, 10, 1),
                       Local(1992, 12, 1), {{Fastest, 2448688.0, 1.23495}}},
        // Mars between its retrogrades of 2018 and 2020 slows by 0.04 degrees a day in 2019.
        SpeedTurnsCase{"MarsBetweenItsRetrogrades", ReferencePlane::Ecliptic, Mars, Local(2018, 9, 1),
                       Local(2020, 9, 1),
                       {{Fastest, 2458515.0, 0.67742}, {Slowest, 2458688.0, 0.63450}, {Fastest, 2458949.0, 0.69508}}},
        SpeedTurnsCase{"PlutoInRightAscension", ReferencePlane::Equatorial, Pluto, Local(2026, 3, 1),
                       Local(2028, 1, 1), {{Slowest, 2461252.0, -0.02430}, {Fastest, 2461428.0, 0.03373}, {Slowest, 2461620.0, -0.02409}}}),
    [](const testing::TestParamInfo<SpeedTurnsCase>& info) { return std::string(info.param.Name); });

// The Sun is fastest after perihelion and slowest near aphelion; about perihelion the Moon's
// pull makes its speed wiggle (a maximum on 2025-12-26 and a minimum on 2026-01-05 just
// before the real maximum). A search of 2026 alone must still give the January maximum.
// Reference: the Sun's apparent geocentric longitude of date from PyEphem, its speed by
// central differences and the extremes where the difference of speeds changes sign:
// maximum 2026-01-11 18:20 UT at 1.01894 degrees a day, minimum 2026-07-02 17:48 UT at
// 0.95323. Both extremes are flat (within three hours the speed changes by 1e-7 degree a
// day), so the instants of two ephemerides differ by an hour or two.
TEST_F(SpeedExtremaGeneratorTest, SunsPerihelionMaximumIsFoundInASearchOfItsYearAlone)
{
    auto generator = Generator(Local(2026, 1, 1), Local(2027, 1, 1));
    std::vector<Event> events = Search(*generator, {GeoBody(Sun)});
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].EventType(), EventType::SpeedMaximum);
    EXPECT_NEAR(MinutesFrom(events[0], 2026, 1, 11, 18, 20), 0.0, 180.0);
    EXPECT_NEAR(std::stod(events[0].EventMetrics()[5]), 1.01894, 1.5e-5);
    EXPECT_EQ(events[1].EventType(), EventType::SpeedMinimum);
    EXPECT_NEAR(MinutesFrom(events[1], 2026, 7, 2, 17, 48), 0.0, 180.0);
    EXPECT_NEAR(std::stod(events[1].EventMetrics()[5]), 0.95323, 1.5e-5);
}

TEST_F(SpeedExtremaGeneratorTest, DecimalCommaCultureFindsTheSameExtremes)
{
    std::vector<double> invariant, decimalComma;
    for (const Event& event : Search(*Generator(Local(2024, 10, 1), Local(2024, 11, 1)),
                                           {GeoBody(Moon)}))
        invariant.push_back(event.DateTimeUtc().JulianDayNbr());
    {
        ProcessCultureScope culture(DecimalCommaCulture());
        std::vector<Event> events =
            Search(*Generator(Local(2024, 10, 1), Local(2024, 11, 1)), {GeoBody(Moon)});
        for (const Event& event : events)
            decimalComma.push_back(event.DateTimeUtc().JulianDayNbr());
        ASSERT_FALSE(events.empty());
        // The row keeps the stored form, whatever the culture.
        EXPECT_TRUE(MetricText::IsNumber(events[0].EventMetrics()[5])) << events[0].EventMetrics()[5];
    }
    EXPECT_EQ(invariant, decimalComma);
}

TEST_F(SpeedExtremaGeneratorTest, ReversedRangeAndCancellationGiveNoEvents)
{
    EXPECT_TRUE(Search(*Generator(Local(2024, 11, 1), Local(2024, 10, 1)), {GeoBody(Moon)})
                    .empty());
    auto generator = Generator(Local(2024, 10, 1), Local(2024, 11, 1));
    ExpectCancelledAtFirstReport(*generator, {GeoBody(Moon)});
}

TEST_F(SpeedExtremaGeneratorTest, DerivativeStepIsAFifthOfTheBracketAtLeastATenthOfAMicroday)
{
    EXPECT_DOUBLE_EQ(SpeedExtremaGeneratorBase::ComputeDelta(10.0, 10.125), 0.025);
    EXPECT_DOUBLE_EQ(SpeedExtremaGeneratorBase::ComputeDelta(10.0, 10.0), 1e-7);
}

}  // namespace
}  // namespace orbalt
