#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GeneratorTestSupport.h"
#include "ephemeris/ZodiacMath.h"
#include "events/generators/LunarPhasesGenerator.h"

namespace orbalt {
namespace {

using namespace test;

class LunarPhasesGeneratorTest : public PoolTest {};

// Column positions in the lunar-phase rows.
constexpr std::size_t PhaseColumn = 6, MoonTypeColumn = 16, MoonNameColumn = 17;

const std::vector<MoonPhaseType> Quarters = {MoonPhaseType::NewMoon, MoonPhaseType::FirstQuarter,
                                             MoonPhaseType::FullMoon, MoonPhaseType::LastQuarter};

std::shared_ptr<LunarPhasesGenerator> Generator(std::shared_ptr<Ephemeris> ephemeris, const LocalDateTime& start,
                                                const LocalDateTime& end, const Location& location = Greenwich(),
                                                std::shared_ptr<IFilterScriptRunner> filter = nullptr)
{
    return std::make_shared<LunarPhasesGenerator>(ephemeris, location, start, end, std::move(filter));
}

struct PublishedPhase {
    const char* Phase;
    int Month, Day, Hour, Minute;
};

// USNO, "Phases of the Moon" 2024, Universal Time.
const PublishedPhase UsnoPhases2024[] = {
    {"Last Quarter", 1, 4, 3, 30},   {"New Moon", 1, 11, 11, 57},     {"First Quarter", 1, 18, 3, 53},
    {"Full Moon", 1, 25, 17, 54},    {"Last Quarter", 2, 2, 23, 18},  {"New Moon", 2, 9, 22, 59},
    {"First Quarter", 2, 16, 15, 1}, {"Full Moon", 2, 24, 12, 30},    {"Last Quarter", 3, 3, 15, 23},
    {"New Moon", 3, 10, 9, 0},       {"First Quarter", 3, 17, 4, 11}, {"Full Moon", 3, 25, 7, 0},
    {"Last Quarter", 4, 2, 3, 15},   {"New Moon", 4, 8, 18, 21},      {"First Quarter", 4, 15, 19, 13},
    {"Full Moon", 4, 23, 23, 49},
};

TEST_F(LunarPhasesGeneratorTest, QuartersAreFoundAtThePublishedInstants)
{
    ProgressLog progress;
    auto generator = Generator(Geocentric(), Local(2024, 1, 1), Local(2024, 5, 1));
    std::vector<Event> events = Await(generator->GetAsync(Quarters, progress.Callback(), {}));

    ASSERT_EQ(events.size(), std::size(UsnoPhases2024));
    for (std::size_t i = 0; i < events.size(); ++i) {
        const PublishedPhase& published = UsnoPhases2024[i];
        EXPECT_NEAR(MinutesFrom(events[i], 2024, published.Month, published.Day, published.Hour, published.Minute),
                    0.0, 1.0)
            << published.Phase << " " << published.Month << "-" << published.Day;
        EXPECT_EQ(events[i].EventType(), EventType::LunarPhase);
        EXPECT_EQ(events[i].EventMetrics()[PhaseColumn], published.Phase);
    }
    EXPECT_EQ(progress.Percents().back(), 100);
}

TEST_F(LunarPhasesGeneratorTest, PhaseListedTwiceIsReportedTwiceAndIntermediatePhasesHaveNoTypeOrName)
{
    auto generator = Generator(Geocentric(), Local(2024, 1, 1), Local(2024, 2, 1));
    std::vector<Event> events = Await(generator->GetAsync(
        {MoonPhaseType::WaxingCrescent, MoonPhaseType::WaxingCrescent}, IgnoreProgress(), {}));

    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].DateTimeUtc().JulianDayNbr(), events[1].DateTimeUtc().JulianDayNbr());
    for (const Event& event : events) {
        EXPECT_EQ(event.EventMetrics()[PhaseColumn], "Waxing Crescent");
        EXPECT_EQ(event.EventMetrics()[MoonTypeColumn], "");
        EXPECT_EQ(event.EventMetrics()[MoonNameColumn], "");
    }
}

// 2024's full moons: the smallest on 24 February (a micromoon near apogee); three
// supermoons in a row on 19 August, 18 September and 17 October, the closest of the
// year (timeanddate.com, "Supermoons and micromoons 2024"). The September full moon is
// 4 days before the equinox of 22 September, so it is the Harvest Moon; October's is 25
// days after it and keeps its own name, the Hunter's Moon.
TEST_F(LunarPhasesGeneratorTest, FullMoonsCarryTheirPublishedTypeAndName)
{
    auto generator = Generator(Geocentric(), Local(2024, 2, 1), Local(2024, 11, 1));
    std::vector<Event> events = Await(generator->GetAsync({MoonPhaseType::FullMoon}, IgnoreProgress(), {}));

    struct Expected {
        int Month, Day;
        const char* Type;
        const char* Name;
    };
    const Expected expected[] = {
        {2, 24, "Micromoon", "Snow Moon"}, {3, 25, nullptr, "Worm Moon"},       {4, 23, nullptr, "Pink Moon"},
        {5, 23, nullptr, "Flower Moon"},   {6, 22, nullptr, "Strawberry Moon"}, {7, 21, nullptr, "Buck Moon"},
        {8, 19, "Supermoon", "Sturgeon Moon"}, {9, 18, "Supermoon", "Harvest Moon"},
        {10, 17, "Supermoon", "Hunter's Moon"},
    };
    ASSERT_EQ(events.size(), std::size(expected));
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].DateTimeUtc().Month(), expected[i].Month);
        EXPECT_EQ(events[i].DateTimeUtc().Day(), expected[i].Day);
        EXPECT_EQ(events[i].EventMetrics()[MoonNameColumn], expected[i].Name);
        if (expected[i].Type)
            EXPECT_EQ(events[i].EventMetrics()[MoonTypeColumn], expected[i].Type) << expected[i].Name;
        else
            EXPECT_FALSE(events[i].EventMetrics()[MoonTypeColumn].empty());
    }
}

// The full moon of 31 October 2020 at 14:49 UT (USNO) fell on 1 November in Kiritimati
// (UTC+14): there it is the Beaver Moon, at Greenwich the Hunter's Moon. The full moon of
// 1 October 2020 at 21:05 UT, nine days after the equinox, is the Harvest Moon in both.
TEST_F(LunarPhasesGeneratorTest, FullMoonIsNamedByItsMonthInTheStudyZone)
{
    const Location kiritimati("Kiritimati", "Pacific/Kiritimati", 1.87, -157.4, 0.0);
    for (const Location& location : {Greenwich(), kiritimati}) {
        auto generator = Generator(Geocentric(), Local(2020, 9, 25), Local(2020, 11, 5), location);
        std::vector<Event> events = Await(generator->GetAsync({MoonPhaseType::FullMoon}, IgnoreProgress(), {}));
        ASSERT_EQ(events.size(), 2u);
        EXPECT_NEAR(MinutesFrom(events[0], 2020, 10, 1, 21, 5), 0.0, 1.0);
        EXPECT_NEAR(MinutesFrom(events[1], 2020, 10, 31, 14, 49), 0.0, 1.0);
        EXPECT_EQ(events[0].EventMetrics()[MoonNameColumn], "Harvest Moon") << location.Name();
        EXPECT_EQ(events[1].EventMetrics()[MoonNameColumn],
                  location.Name() == "Kiritimati" ? "Beaver Moon" : "Hunter's Moon");
    }
}

// USNO: the September equinox of 2024 at 12:44 UT on 22 September. The Harvest Moon is a
// full moon less than 15 days from it, on either side.
TEST_F(LunarPhasesGeneratorTest, HarvestMoonIsAFullMoonWithinFifteenDaysOfTheSunReaching180Degrees)
{
    auto generator = Generator(Geocentric(), Local(2024, 1, 1), Local(2024, 12, 31));
    const double equinox = JulianDay(2024, 9, 22, 12, 44);
    const double september1 = JulianDay(2024, 9, 1);

    EXPECT_NEAR((generator->FindSunCrossing(september1, september1 + 60.0, 180.0) - equinox) * 1440.0, 0.0, 1.0);
    EXPECT_EQ(generator->GetFullMoonName(equinox + 14.9), "Harvest Moon");
    EXPECT_EQ(generator->GetFullMoonName(equinox + 15.1), "Hunter's Moon");
    EXPECT_EQ(generator->GetFullMoonName(equinox - 14.9), "Harvest Moon");
    EXPECT_EQ(generator->GetFullMoonName(equinox - 15.1), "Corn Moon");
    EXPECT_EQ(generator->GetFullMoonName(JulianDay(2024, 12, 15)), "Cold Moon");
}

TEST_F(LunarPhasesGeneratorTest, UnknownPhaseTypeIsRejected)
{
    try {
        LunarPhasesGenerator::MoonPhaseTypeToAngle(static_cast<MoonPhaseType>(8));
        FAIL() << "expected an argument error";
    } catch (const ArgumentError& error) {
        EXPECT_STREQ(error.what(), "Unknown moon phase type: 8");
        EXPECT_EQ(error.ParamName(), "phaseType");
    }
    EXPECT_EQ(LunarPhasesGenerator::MoonPhaseTypeToAngle(MoonPhaseType::WaningCrescent), 315.0);
}

// Seen from the ground the Moon is displaced by up to a degree, which moves a phase by up
// to two hours. The topocentric full moon is where the Moon stands opposite the Sun as
// seen from the study's place.
TEST_F(LunarPhasesGeneratorTest, TopocentricPhaseIsTheOppositionSeenFromTheStudyPlace)
{
    const Location sydney("Sydney", "Australia/Sydney", -33.87, 151.21, 0.0);
    auto generator = Generator(Topocentric(), Local(2024, 1, 20), Local(2024, 1, 30), sydney);
    std::vector<Event> events = Await(generator->GetAsync({MoonPhaseType::FullMoon}, IgnoreProgress(), {}));
    ASSERT_EQ(events.size(), 1u);

    double minutesFromGeocentric = MinutesFrom(events[0], 2024, 1, 25, 17, 54);
    EXPECT_GT(std::abs(minutesFromGeocentric), 5.0);
    EXPECT_LT(std::abs(minutesFromGeocentric), 150.0);

    auto reference = Topocentric();
    reference->SetTopocentricLocation(sydney);
    double jd = events[0].DateTimeUtc().JulianDayNbr();
    double elongation = ZodiacMath::Norm360(reference->GetBodyPos(Moon, jd, sydney).Longitude -
                                            reference->GetBodyPos(Sun, jd, sydney).Longitude);
    EXPECT_NEAR(elongation, 180.0, 1e-6);
    Ephemeris::ResetThread();
}

TEST_F(LunarPhasesGeneratorTest, FilterSeesTheMoonFirstAndTheSunSecond)
{
    // Keeps the phases with the Moon north of the ecliptic.
    auto filter = Filter([](const FilterBodyPositions& globals) {
        const BodyPosition& moon = EventBody(globals, "Body1");
        const BodyPosition& sun = EventBody(globals, "Body2");
        if (moon.BodyNbr != Moon || sun.BodyNbr != Sun)
            throw std::runtime_error("The event's bodies came in the wrong order.");
        return moon.Latitude > 0;
    });
    auto generator = Generator(Geocentric(), Local(2024, 1, 1), Local(2024, 5, 1), Greenwich(), filter);
    std::vector<Event> events = Await(generator->GetAsync(Quarters, IgnoreProgress(), {}));

    EXPECT_EQ(filter->Runs(), 16);
    ASSERT_FALSE(events.empty());
    EXPECT_LT(events.size(), 16u);
    for (const Event& event : events)
        EXPECT_GT(std::stod(event.EventMetrics()[2]), 0.0);
}

}  // namespace
}  // namespace orbalt
