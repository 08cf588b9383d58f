#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "GeneratorTestSupport.h"
#include "events/generators/MundaneStationsGenerator.h"
#include "events/generators/SpeedExtremaGenerator.h"
#include "events/generators/StationHotspotsGenerator.h"
#include "events/generators/TurnSearch.h"

// A turn of a curve is a turn, not a jump: a found instant whose value disagrees with the
// curve a short interval either side is passed over, and the step's real turn, if any, is
// found instead; real turns come out as before.
namespace orbalt::test {
namespace {

// --- The check on made-up slopes ---------------------------------------------------------

struct SlopeCase {
    const char* Name;
    std::function<double(double)> Slope;
    // Where the search's own root search lands in the step [0, 1].
    double Landing;
    std::optional<double> Turn;
};

bool Falls(double before, double after) { return before >= 0 && after < 0; }

// A slope that takes another value for a millionth of the step from `from` on.
std::function<double(double)> WithJump(std::function<double(double)> slope, double from, double value)
{
    return [=](double x) { return x >= from && x < from + 1e-6 ? value : slope(x); };
}

const SlopeCase SlopeCases[] = {
    {"SmoothTurn", [](double x) { return 0.4 - x; }, 0.4, 0.4},
    // The slope changes sign across the jump and is large on it: a kink, as where the true
    // node's speed steps.
    {"KinkAtAJump", WithJump([](double x) { return x < 0.6 ? 0.5 : -0.5; }, 0.6, 50.0), 0.6, std::nullopt},
    // The slope has one sign but on the jump, where a sample fell.
    {"SampleOnAJump", WithJump([](double) { return -1.0; }, 0.0, 5.0), 1e-6, std::nullopt},
    {"TurnBesideAJump", WithJump([](double x) { return 0.8 - x; }, 0.3, -40.0), 0.3, 0.8},
};

void PrintTo(const SlopeCase& c, std::ostream* os) { *os << c.Name; }

class TurnSearchSlopeTest : public testing::TestWithParam<SlopeCase> {};

TEST_P(TurnSearchSlopeTest, FindsTheTurnAndPassesOverTheJump)
{
    const SlopeCase& c = GetParam();
    const std::optional<double> turn = TurnSearch::Find(
        0.0, 1.0, c.Slope(0.0), c.Slope(1.0), Falls, c.Slope, [&](double, double, double, double) { return c.Landing; });
    ASSERT_EQ(turn.has_value(), c.Turn.has_value());
    if (turn) {
        EXPECT_NEAR(*turn, *c.Turn, 1e-8);
    }
}

INSTANTIATE_TEST_SUITE_P(, TurnSearchSlopeTest, testing::ValuesIn(SlopeCases),
                         [](const testing::TestParamInfo<SlopeCase>& info) { return std::string(info.param.Name); });

// --- The true node's jumps, with the real library ----------------------------------------

constexpr int TrueNode = 11;

// Where the library's speed of the true node jumps for some seconds (found by sampling it
// every ten-thousandth of a day): 1988-03-15 15:51 UT, and 2029-06-21 00:00 UT, on a sample of
// the scan's grid.
constexpr double NodeJump1988 = 2447236.16055;
constexpr double NodeJump2029 = 2462308.50003;

double NodeSpeed(Ephemeris& ephemeris, double julDayNbr)
{
    return ephemeris.GetBodyPos(TrueNode, julDayNbr, Greenwich()).LongitudeSpeed;
}

class TurnSearchTrueNodeTest : public PoolTest {};

// The maximum of the node's speed in February 1988 is the window's real turn: the listed one
// is the curve's highest point, sampled densely, and nothing is listed at the jump.
TEST_F(TurnSearchTrueNodeTest, SpeedMaximumIsTheCurvesTurnNotTheJump)
{
    const std::shared_ptr<Ephemeris> ephemeris = Geocentric();
    auto generator =
        std::make_shared<SpeedExtremaGenerator>(ephemeris, Greenwich(), Local(1987, 1, 1), Local(1989, 1, 1), nullptr);
    const std::vector<Event> events = Search(*generator, Bodies(*ephemeris, {TrueNode}));
    for (const Event& event : events)
        EXPECT_GT(std::fabs(Instant(event) - NodeJump1988), 0.01) << event.EventDescription();

    double highest = -1.0, highestAt = 0.0;
    for (double t = JulianDay(1988, 2, 5); t < JulianDay(1988, 2, 12); t += 0.001) {
        const double speed = NodeSpeed(*ephemeris, t);
        if (speed > highest) {
            highest = speed;
            highestAt = t;
        }
    }
    int found = 0;
    for (const Event& event : events) {
        if (event.EventType() != EventType::SpeedMaximum || std::fabs(Instant(event) - highestAt) > 1.0)
            continue;
        ++found;
        EXPECT_NEAR(Instant(event), highestAt, 0.01);
        EXPECT_NEAR(std::stod(event.EventMetrics().at(5)), highest, 1e-4);
    }
    EXPECT_EQ(found, 1);
}

// In June 2029 the node's speed changes sign only where the curve, sampled densely off its
// jumps, does: the station searches list those stations and nothing at the jump.
struct StationSearch {
    const char* Name;
    std::function<std::vector<Event>(std::shared_ptr<Ephemeris>, const LocalDateTime&, const LocalDateTime&)> Run;
    EventType Retrograde, Direct;
};

const StationSearch StationSearches[] = {
    {"MundaneStations",
     [](std::shared_ptr<Ephemeris> ephemeris, const LocalDateTime& start, const LocalDateTime& end) {
         auto generator = std::make_shared<MundaneStationsGenerator>(ephemeris, Greenwich(), start, end, nullptr);
         return Search(*generator, Bodies(*ephemeris, {TrueNode}));
     },
     EventType::RetrogradeStation, EventType::DirectStation},
    {"StationHotspots",
     [](std::shared_ptr<Ephemeris> ephemeris, const LocalDateTime& start, const LocalDateTime& end) {
         auto generator = std::make_shared<StationHotspotsGenerator>(ephemeris, Greenwich(), start, end, nullptr);
         return Await(generator->GetAsync(Bodies(*ephemeris, {TrueNode}), {274.7}, 1.0, IgnoreProgress(), {}));
     },
     EventType::RetrogradeStationHotspot, EventType::DirectStationHotspot},
};

void PrintTo(const StationSearch& c, std::ostream* os) { *os << c.Name; }

class TurnSearchNodeStationTest : public PoolTest, public testing::WithParamInterface<StationSearch> {};

TEST_P(TurnSearchNodeStationTest, JumpIsNoStation)
{
    const std::shared_ptr<Ephemeris> ephemeris = Geocentric();
    ASSERT_GT(NodeSpeed(*ephemeris, NodeJump2029), 0.0);
    ASSERT_LT(NodeSpeed(*ephemeris, NodeJump2029 + 0.01), 0.0);
    ASSERT_LT(NodeSpeed(*ephemeris, NodeJump2029 - 0.01), 0.0);
    // Off the instants where the library's pieces of data meet (midnights), which hold jumps.
    const StationSearch& search = GetParam();
    std::vector<std::pair<EventType, double>> signChanges;
    double previous = NodeSpeed(*ephemeris, JulianDay(2029, 6, 1) + 0.003);
    for (double t = JulianDay(2029, 6, 1) + 0.013; t < JulianDay(2029, 7, 15); t += 0.01) {
        const double speed = NodeSpeed(*ephemeris, t);
        if ((previous < 0) != (speed < 0))
            signChanges.emplace_back(speed < 0 ? search.Retrograde : search.Direct, t - 0.005);
        previous = speed;
    }
    ASSERT_FALSE(signChanges.empty());
    const std::vector<Event> events = search.Run(ephemeris, Local(2029, 6, 1), Local(2029, 7, 15));
    ASSERT_EQ(events.size(), signChanges.size());
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].EventType(), signChanges[i].first) << i;
        EXPECT_NEAR(Instant(events[i]), signChanges[i].second, 0.006) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(, TurnSearchNodeStationTest, testing::ValuesIn(StationSearches),
                         [](const testing::TestParamInfo<StationSearch>& info) {
                             return std::string(info.param.Name);
                         });

// --- Real turns still come out -------------------------------------------------------------

// Mercury's stations of 2029 and the Moon's speed extremes of January and February 1988, from
// PyEphem (ecliptic longitudes of date, the speeds and accelerations by central differences,
// the sign changes refined by bisection).
struct ReferenceTurn {
    EventType Type;
    double JulianDayNbr;
};

const ReferenceTurn MercuryStations2029[] = {
    {EventType::RetrogradeStation, 2462143.83106}, {EventType::DirectStation, 2462164.27840},
    {EventType::RetrogradeStation, 2462258.46182}, {EventType::DirectStation, 2462282.30642},
    {EventType::RetrogradeStation, 2462382.01261}, {EventType::DirectStation, 2462404.58447},
    {EventType::RetrogradeStation, 2462492.74337},
};

const ReferenceTurn MoonSpeedExtremes1988[] = {
    {EventType::SpeedMinimum, 2447168.52027},
    {EventType::SpeedMaximum, 2447180.14742},
    {EventType::SpeedMinimum, 2447195.66245},
    {EventType::SpeedMaximum, 2447208.75953},
};

void ExpectTurns(const std::vector<Event>& events, std::span<const ReferenceTurn> reference, double tolerance)
{
    ASSERT_EQ(events.size(), reference.size());
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].EventType(), reference[i].Type) << i;
        EXPECT_NEAR(Instant(events[i]), reference[i].JulianDayNbr, tolerance) << i;
    }
}

TEST_F(TurnSearchTrueNodeTest, MercuryStationsAgreeWithPyEphem)
{
    const std::shared_ptr<Ephemeris> ephemeris = Geocentric();
    auto generator =
        std::make_shared<MundaneStationsGenerator>(ephemeris, Greenwich(), Local(2029, 1, 1), Local(2030, 1, 1), nullptr);
    ExpectTurns(Search(*generator, Bodies(*ephemeris, {Mercury})), MercuryStations2029, 0.02);
}

TEST_F(TurnSearchTrueNodeTest, MoonSpeedExtremesAgreeWithPyEphem)
{
    const std::shared_ptr<Ephemeris> ephemeris = Geocentric();
    auto generator =
        std::make_shared<SpeedExtremaGenerator>(ephemeris, Greenwich(), Local(1988, 1, 1), Local(1988, 3, 1), nullptr);
    ExpectTurns(Search(*generator, Bodies(*ephemeris, {Moon})), MoonSpeedExtremes1988, 0.05);
}

}  // namespace
}  // namespace orbalt::test
