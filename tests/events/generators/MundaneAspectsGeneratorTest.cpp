#include <stop_token>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GeneratorTestSupport.h"
#include "TestSupport.h"
#include "base/Errors.h"
#include "ephemeris/ZodiacMath.h"
#include "events/generators/MundaneAspectsGenerator.h"

namespace orbalt {
namespace {

using namespace orbalt::test;

struct UtcMinute {
    int Year, Month, Day, Hour, Minute;
    double JulianDay() const { return test::JulianDay(Year, Month, Day, Hour, Minute); }
};

struct AspectCase {
    const char* Name;
    std::vector<int> Inner;
    std::vector<int> Outer;
    std::vector<double> Angles;
    LocalDateTime Start, End;  // UTC
    std::vector<UtcMinute> Expected;
    double ToleranceMinutes;
};

void PrintTo(const AspectCase& c, std::ostream* os) { *os << c.Name; }

class MundaneAspectsSearch : public testing::WithParamInterface<AspectCase>, public PoolTest {};

// Published instants: USNO "Phases of the Moon" 2023 and 2024 (UT, to the minute); the
// great conjunction of Jupiter and Saturn in ecliptic longitude, 2020 December 21 18:20 UT
// (Sky & Telescope, In-The-Sky.org).
const AspectCase aspectCases[] = {
    {"MoonPhasesEarly2024",
     {Moon},
     {Sun},
     {0, 90, 180, 270},
     Local(2024, 1, 10),
     Local(2024, 2, 25),
     {{2024, 1, 11, 11, 57},
      {2024, 1, 18, 3, 52},
      {2024, 1, 25, 17, 54},
      {2024, 2, 2, 23, 18},
      {2024, 2, 9, 22, 59},
      {2024, 2, 16, 15, 1},
      {2024, 2, 24, 12, 30}},
     1.5},
    {"GreatConjunction2020", {Jupiter}, {Saturn}, {0}, Local(2020, 12, 1), Local(2021, 1, 10), {{2020, 12, 21, 18, 20}}, 3},
    // The pair is formed in rising rank only: the Sun ranks above the Moon.
    {"SunInnerMoonOuterIsNotSearched", {Sun}, {Moon}, {180}, Local(2024, 1, 20), Local(2024, 1, 30), {}, 0},
    {"BodyOnBothSidesPairsOnce", {Sun, Moon}, {Moon, Sun}, {180}, Local(2024, 1, 20), Local(2024, 1, 30),
     {{2024, 1, 25, 17, 54}}, 1.5},
    // The waning square is 270: 90 finds only the first quarter.
    {"NinetyIsTheWaxingSquareOnly", {Moon}, {Sun}, {90}, Local(2024, 1, 26), Local(2024, 2, 8), {}, 0},
    {"ThreeSixtyFindsTheConjunction", {Moon}, {Sun}, {360}, Local(2024, 1, 5), Local(2024, 1, 20),
     {{2024, 1, 11, 11, 57}}, 1.5},
    // Shorter than the Moon's step of 3 hours: nothing after the start is sampled.
    {"RangeShorterThanOneStep", {Moon}, {Sun}, {180}, Local(2024, 1, 25, 17, 0), Local(2024, 1, 25, 18, 0), {}, 0},
    {"EmptyAngleList", {Moon}, {Sun}, {}, Local(2024, 1, 20), Local(2024, 1, 30), {}, 0},
};

TEST_P(MundaneAspectsSearch, FindsThePublishedInstants)
{
    const AspectCase& c = GetParam();
    auto ephemeris = Geocentric();
    auto generator = std::make_shared<MundaneAspectsGenerator>(ephemeris, Greenwich(), c.Start, c.End, nullptr);
    ProgressLog progress;
    std::vector<Event> events = generator
                                    ->GetAsync(Bodies(*ephemeris, c.Inner),
                                               Bodies(*ephemeris, c.Outer), c.Angles,
                                               progress.Callback(), {})
                                    .get();

    ASSERT_EQ(events.size(), c.Expected.size());
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_NEAR(MinutesBetween(events[i].DateTimeUtc().JulianDayNbr(), c.Expected[i].JulianDay()), 0.0,
                    c.ToleranceMinutes)
            << "event " << i << ": " << events[i].DateTimeUtc().ToString();
        EXPECT_EQ(events[i].EventType(), EventType::MundaneAspect);
    }
    if (!events.empty()) {
        EXPECT_EQ(events.front().EventMetrics().back(), "");
    }

    // Whole percents, rising strictly, never 0, ending at 100 when the range was walked
    // (even when nothing could be found), unless no step fit in the range.
    std::vector<int> percents = progress.Percents();
    for (std::size_t i = 1; i < percents.size(); ++i) {
        EXPECT_LT(percents[i - 1], percents[i]);
    }
    if (std::string(c.Name) != "RangeShorterThanOneStep") {
        ASSERT_FALSE(percents.empty());
        EXPECT_GT(percents.front(), 0);
        EXPECT_EQ(percents.back(), 100);
    }
}

INSTANTIATE_TEST_SUITE_P(Published, MundaneAspectsSearch, testing::ValuesIn(aspectCases),
                         [](const auto& info) { return std::string(info.param.Name); });

class MundaneAspectsGeneratorTest : public PoolTest {};

// At the instant found, the directed separation equals the aspect angle within what the
// root finder promises (1e-9 degree, or a bracket of 5e-10 day: well under 1e-6 degree
// for the Moon).
TEST_F(MundaneAspectsGeneratorTest, RefinedInstantMeetsTheAngle)
{
    auto ephemeris = Geocentric();
    auto generator =
        std::make_shared<MundaneAspectsGenerator>(ephemeris, Greenwich(), Local(2024, 1, 10), Local(2024, 2, 10), nullptr);
    auto events = generator->GetAsync(Bodies(*ephemeris, {Moon}), Bodies(*ephemeris, {Sun}), {90, 270}, {}, {}).get();
    ASSERT_EQ(events.size(), 2u);
    const double angles[] = {90, 270};
    for (std::size_t i = 0; i < events.size(); ++i) {
        double jd = events[i].DateTimeUtc().JulianDayNbr();
        double moon = ephemeris->GetBodyPos(Moon, jd, Greenwich()).Longitude;
        double sun = ephemeris->GetBodyPos(Sun, jd, Greenwich()).Longitude;
        EXPECT_NEAR(ZodiacMath::Norm360(moon - sun), angles[i], 1e-6);
        EXPECT_EQ(events[i].EventMetrics()[6], i == 0 ? "90.00000" : "270.00000");
    }
    // The days between the two quarters (USNO: 2024-01-18 03:52 and 2024-02-02 23:18).
    EXPECT_EQ(events[1].EventMetrics().back().substr(0, 4), "15.8");
}

TEST_F(MundaneAspectsGeneratorTest, FilterSeesInnerThenOuterAndCanDropEvents)
{
    auto ephemeris = Geocentric();
    for (bool verdict : {false, true}) {
        auto filter = std::make_shared<RecordingFilter>(verdict);
        auto generator = std::make_shared<MundaneAspectsGenerator>(ephemeris, Greenwich(), Local(2024, 1, 10),
                                                                   Local(2024, 2, 10), filter);
        auto events =
            generator->GetAsync(Bodies(*ephemeris, {Moon}), Bodies(*ephemeris, {Sun}), {0, 180}, {}, {}).get();
        EXPECT_EQ(events.size(), verdict ? 3u : 0u);
        auto calls = filter->Calls();
        ASSERT_EQ(calls.size(), 3u);  // new, full, new
        for (const auto& seen : calls) {
            EXPECT_EQ(seen, (std::vector<int>{Moon, Sun, -1}));
        }
    }
}

TEST_F(MundaneAspectsGeneratorTest, CancelledRunEndsCanceledWithNoEvents)
{
    auto ephemeris = Geocentric();
    auto generator =
        std::make_shared<MundaneAspectsGenerator>(ephemeris, Greenwich(), Local(2024, 1, 1), Local(2024, 12, 31), nullptr);
    std::stop_source source;
    // Cancel from within the run, once it is under way.
    auto cancelAtTenPercent = [&source](int percent) {
        if (percent >= 10)
            source.request_stop();
    };
    auto running = generator->GetAsync(Bodies(*ephemeris, {Moon}), Bodies(*ephemeris, {Sun}), {0, 90, 180, 270},
                                       cancelAtTenPercent, source.get_token());
    EXPECT_THROW(running.get(), OperationCanceledError);

    std::stop_source fired;
    fired.request_stop();
    auto notRun = generator->GetAsync(Bodies(*ephemeris, {Moon}), Bodies(*ephemeris, {Sun}), {0}, {}, fired.get_token());
    EXPECT_THROW(notRun.get(), OperationCanceledError);
}

TEST_F(MundaneAspectsGeneratorTest, TopocentricRunSetsTheObserverOnItsWorker)
{
    // Seen from New York the full Moon of 2024-01-25 (USNO 17:54 UT geocentric) shifts by
    // the Moon's parallax, which is at most about an hour of its motion against the Sun.
    auto ephemeris = Topocentric();
    auto generator = std::make_shared<MundaneAspectsGenerator>(ephemeris, NewYork(), Local(2024, 1, 24),
                                                               Local(2024, 1, 27), nullptr);
    auto events = generator->GetAsync(Bodies(*ephemeris, {Moon}), Bodies(*ephemeris, {Sun}), {180}, {}, {}).get();
    ASSERT_EQ(events.size(), 1u);
    double geocentric = JulianDay(2024, 1, 25, 17, 54);
    double shift = std::abs(MinutesBetween(events[0].DateTimeUtc().JulianDayNbr(), geocentric));
    EXPECT_GT(shift, 2.0);
    EXPECT_LT(shift, 150.0);
}

}  // namespace
}  // namespace orbalt
