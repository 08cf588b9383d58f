#include <memory>
#include <ostream>
#include <string>
#include <unordered_map>
#include <vector>

#include <gtest/gtest.h>

#include "GeneratorTestSupport.h"
#include "events/generators/LatitudeExtremaGenerator.h"
#include "events/generators/SpeedExtremaGenerator.h"

namespace orbalt {
namespace {

// The clean-up filters on hand-made extremes of the Moon, whose noise window is an eighth
// of 27.321 days (3.415 days).
constexpr double Day0 = 2460676.5;  // 2025-01-01 00:00 UT

struct Extreme {
    double day;  // days after Day0
    bool maximum;
    double value;
};

std::vector<ExtremumCandidate> Candidates(const std::vector<Extreme>& extremes, bool speed = false)
{
    std::vector<ExtremumCandidate> candidates;
    for (const Extreme& extreme : extremes) {
        EventType type = speed ? (extreme.maximum ? EventType::SpeedMaximum : EventType::SpeedMinimum)
                               : (extreme.maximum ? EventType::LatitudeMaximum : EventType::LatitudeMinimum);
        candidates.push_back({Event(DateTimeUTC(Day0 + extreme.day), "Etc/UTC", type, "",
                                    {"Moon", "0", "0", "0", "0", "0"}),
                              extreme.value});
    }
    return candidates;
}

std::vector<double> Days(const std::vector<ExtremumCandidate>& candidates)
{
    std::vector<double> days;
    for (const ExtremumCandidate& candidate : candidates)
        days.push_back(candidate.Event.DateTimeUtc().JulianDayNbr() - Day0);
    return days;
}

template <typename Generator>
std::shared_ptr<Generator> Make()
{
    auto generator = std::make_shared<Generator>(
        test::TropicalEphemeris(CoordinateOrigin::Geocentric, ReferencePlane::Ecliptic), test::Greenwich(),
        test::Local(2025, 1, 1), test::Local(2025, 2, 1), nullptr);
    return generator;
}

const std::unordered_map<std::string, int> Names = {{"Moon", 1}};

TEST(ExtremaCleanUpFiltersTest, NoiseFilterKeepsTheStrongestOfAWindow)
{
    auto generator = Make<LatitudeExtremaGenerator>();
    // Equal values: the earlier stays.
    auto equal = Candidates({{1.0, true, 5.0}, {2.0, true, 5.0}});
    generator->FilterNoiseEvents(equal, Names);
    EXPECT_EQ(Days(equal), (std::vector<double>{1.0}));

    // B beats A and C beats B within the window, C lies beyond it from A: both A and B go,
    // A although its only stronger neighbour is itself removed.
    auto chain = Candidates({{1.0, true, 5.0}, {3.0, true, 5.1}, {5.0, true, 5.2}, {4.0, false, -5.0}});
    generator->FilterNoiseEvents(chain, Names);
    EXPECT_EQ(Days(chain), (std::vector<double>{5.0, 4.0}));
}

// A latitude search whose bodies all have a made-up cycle of 8 days: a noise window of
// exactly one day, so that two extremes can stand exactly one window apart.
class OneDayWindowGenerator final : public LatitudeExtremaGenerator {
public:
    using LatitudeExtremaGenerator::LatitudeExtremaGenerator;
    double CyclePeriod(int) const override { return 8.0; }
};

// Two extremes of one kind on the noise filter's two strict edges: the window (closer than
// it, not as close) and the tolerance of a tie (values less than 1e-10 apart).
struct EdgeCase {
    const char* Name;
    std::vector<Extreme> Extremes;
    std::vector<double> KeptDays;
};

void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.Name; }

class NoiseFilterEdgeTest : public testing::TestWithParam<EdgeCase> {};

TEST_P(NoiseFilterEdgeTest, KeepsWhatTheStrictEdgesKeep)
{
    auto generator = std::make_shared<OneDayWindowGenerator>(
        test::TropicalEphemeris(CoordinateOrigin::Geocentric, ReferencePlane::Ecliptic), test::Greenwich(),
        test::Local(2025, 1, 1), test::Local(2025, 2, 1), nullptr);
    auto events = Candidates(GetParam().Extremes);
    // The instants are as far apart as the cases say, to the bit.
    ASSERT_EQ(events.size(), 2u);
    ASSERT_EQ(Days(events)[1] - Days(events)[0], GetParam().Extremes[1].day - GetParam().Extremes[0].day);
    generator->FilterNoiseEvents(events, Names);
    EXPECT_EQ(Days(events), GetParam().KeptDays);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, NoiseFilterEdgeTest,
    testing::Values(
        // Exactly one window apart, neither is in the other's window.
        EdgeCase{"StrongerOneWindowLater", {{1.0, true, 5.0}, {2.0, true, 6.0}}, {1.0, 2.0}},
        EdgeCase{"EqualOneWindowLater", {{1.0, true, 5.0}, {2.0, true, 5.0}}, {1.0, 2.0}},
        EdgeCase{"LowerOneWindowLater", {{1.0, false, -5.0}, {2.0, false, -6.0}}, {1.0, 2.0}},
        // A hair closer, the stronger or earlier one takes the window.
        EdgeCase{"StrongerAHairInside", {{1.0, true, 5.0}, {2.0 - 1.0 / 1024.0, true, 6.0}}, {2.0 - 1.0 / 1024.0}},
        EdgeCase{"EqualAHairInside", {{1.0, true, 5.0}, {2.0 - 1.0 / 1024.0, true, 5.0}}, {1.0}},
        // Stronger by 3e-10, more than the tolerance: the later one is no tie of the earlier
        // one it beats, and stays alone.
        EdgeCase{"HigherByMoreThanTheTolerance", {{1.0, true, 5.0}, {1.5, true, 5.0 + 3e-10}}, {1.5}},
        EdgeCase{"LowerByMoreThanTheTolerance", {{1.0, false, -5.0}, {1.5, false, -5.0 - 3e-10}}, {1.5}},
        // Stronger by 5e-11, within the tolerance: the later one ties with the earlier one
        // it beats, and both go.
        EdgeCase{"HigherWithinTheTolerance", {{1.0, true, 5.0}, {1.5, true, 5.0 + 5e-11}}, {}}),
    [](const testing::TestParamInfo<EdgeCase>& info) { return std::string(info.param.Name); });

TEST(ExtremaCleanUpFiltersTest, AlternationMergesRunsOfOneKind)
{
    auto generator = Make<LatitudeExtremaGenerator>();
    auto events = Candidates({{20.0, false, -4.0}, {1.0, true, 5.0}, {10.0, true, 5.2}, {15.0, true, 5.2},
                              {12.0, false, -5.0}});
    generator->EnforceAlternation(events);
    // In time order: max 5.0, max 5.2 (replaces), min -5.0, max 5.2, min -4.0.
    EXPECT_EQ(Days(events), (std::vector<double>{10.0, 12.0, 15.0, 20.0}));
}

TEST(ExtremaCleanUpFiltersTest, PairFilterComparesMagnitudesOnlyForSpeeds)
{
    // A maximum of +0.5 and a minimum of -0.495: far apart as values, a wiggle as magnitudes.
    const std::vector<Extreme> extremes = {{1.0, true, 0.5}, {2.0, false, -0.495}};
    const std::unordered_map<std::string, double> thresholds = {{"Moon", 0.3}};

    auto latitude = Candidates(extremes);
    Make<LatitudeExtremaGenerator>()->FilterNoisePairs(latitude, thresholds);
    EXPECT_EQ(latitude.size(), 2u);

    auto speed = Candidates(extremes, true);
    Make<SpeedExtremaGenerator>()->FilterNoisePairs(speed, thresholds);
    EXPECT_TRUE(speed.empty());
}

// The pair filter on the shapes a body's extremes take after the noise window (threshold
// 0.3): a turn is kept, a wiggle within a rise or a fall leaves nothing.
struct PairCase {
    const char* Name;
    std::vector<Extreme> Extremes;
    std::vector<double> KeptDays;
};

void PrintTo(const PairCase& c, std::ostream* os) { *os << c.Name; }

class PairFilterTest : public testing::TestWithParam<PairCase> {};

TEST_P(PairFilterTest, KeepsEveryTurnAndNoWiggle)
{
    const std::unordered_map<std::string, double> thresholds = {{"Moon", 0.3}};
    auto events = Candidates(GetParam().Extremes);
    Make<LatitudeExtremaGenerator>()->FilterNoisePairs(events, thresholds);
    EXPECT_EQ(Days(events), GetParam().KeptDays);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, PairFilterTest,
    testing::Values(
        PairCase{"AWiggleWithinARise",
                 {{0, false, -5.0}, {5, true, 1.0}, {6, false, 0.99}, {10, true, 5.0}, {20, false, -5.0}},
                 {0, 10, 20}},
        // A flat top and bottom leave a noise extreme of the other kind beside each real one,
        // here on the outer side: the real turns stay, the noise goes.
        PairCase{"NoiseBesideEachTurn",
                 {{0, false, -5.0}, {1, true, -4.99999}, {10, false, 4.99999}, {11, true, 5.0}, {20, false, -5.0},
                  {21, true, -4.99999}},
                 {0, 11, 20}},
        PairCase{"NoiseAfterTheLastTurn", {{0, false, -5.0}, {10, true, 5.0}, {11, false, 4.99}}, {0, 10}},
        // Of a noisy top the highest maximum is the turn, wherever it lies in the wiggle.
        PairCase{"TheHighestOfANoisyTop",
                 {{0, false, -5.0}, {9, true, 5.01}, {10, false, 4.99}, {11, true, 5.0}, {20, false, -5.0}},
                 {0, 9, 20}},
        PairCase{"OnlyWiggles", {{0, false, 0.1}, {1, true, 0.2}, {2, false, 0.0}, {3, true, 0.25}}, {}},
        PairCase{"TheFirstTurnIsTheMostExtremeBeforeTheCurveMoves",
                 {{0, true, 5.0}, {1, false, 4.9}, {2, true, 5.1}, {10, false, -5.0}},
                 {2, 10}}),
    [](const testing::TestParamInfo<PairCase>& info) { return std::string(info.param.Name); });

TEST(ExtremaCleanUpFiltersTest, ImpossiblePairsAndEventsOutsideTheRangeAreRemoved)
{
    auto generator = Make<LatitudeExtremaGenerator>();
    // A minimum above the maximum before it.
    auto invalid = Candidates({{1.0, true, 1.0}, {2.0, false, 1.2}, {3.0, true, 3.0}});
    generator->FilterInvalidAlternation(invalid);
    EXPECT_EQ(Days(invalid), (std::vector<double>{3.0}));

    // The study range is half-open: its start stays, its end goes.
    const double start = generator->RangeStart().JulianDayNbr() - Day0;
    const double end = generator->RangeEnd().JulianDayNbr() - Day0;
    auto ranged = Candidates({{start - 0.01, true, 1.0}, {start, false, -1.0}, {end - 0.01, true, 1.0},
                              {end, false, -1.0}});
    generator->FilterByDateRange(ranged);
    ASSERT_EQ(ranged.size(), 2u);
    EXPECT_EQ(ranged[0].Event.DateTimeUtc().JulianDayNbr(), generator->RangeStart().JulianDayNbr());
    EXPECT_EQ(ranged[1].Event.EventType(), EventType::LatitudeMaximum);
}

// The filters compare each extreme by the number its row shows (five places), not by the
// raw coordinate: two extremes that look equal in the grid are equal to the filters.
TEST(ExtremaCleanUpFiltersTest, ComparedValueIsTheValueTheRowShows)
{
    // Brackets around the Sun's declination maximum at the June solstice 2024 (USNO:
    // 2024-06-20 20:51 UT) and the Moon's speed maximum at the perigee of 2024-10-17
    // 00:51 UT.
    auto latitude = std::make_shared<LatitudeExtremaGenerator>(
        test::TropicalEphemeris(CoordinateOrigin::Geocentric, ReferencePlane::Equatorial), test::Greenwich(),
        test::Local(2024, 6, 1), test::Local(2024, 7, 1), nullptr);
    std::vector<ExtremumCandidate> declination;
    latitude->ProcessIteration(LatitudeExtremumEventFactory(ReferencePlane::Equatorial), declination,
                               test::JulianDay(2024, 6, 20), test::JulianDay(2024, 6, 21), test::GeoBody(test::Sun));

    auto speed = Make<SpeedExtremaGenerator>();
    const double previous = test::JulianDay(2024, 10, 16, 12), current = test::JulianDay(2024, 10, 17, 12);
    const double derivativeStep = SpeedExtremaGeneratorBase::ComputeDelta(previous, current);
    const double previousAcceleration =
        speed->GetEphemeris().GetBodyAcceleration(test::Moon, previous, derivativeStep, test::Greenwich());
    std::vector<ExtremumCandidate> moonSpeed;
    speed->ProcessIteration(current, previous, test::GeoBody(test::Moon), previousAcceleration, derivativeStep,
                            SpeedExtremumEventFactory(ReferencePlane::Ecliptic), moonSpeed);

    struct Case {
        const std::vector<ExtremumCandidate>& found;
        EventType type;
        std::size_t column;
    };
    const Case cases[] = {{declination, EventType::DeclinationMaximum, 3}, {moonSpeed, EventType::SpeedMaximum, 5}};
    for (const Case& c : cases) {
        ASSERT_EQ(c.found.size(), 1u);
        EXPECT_EQ(c.found[0].Event.EventType(), c.type);
        EXPECT_EQ(c.found[0].Value, std::stod(c.found[0].Event.EventMetrics().at(c.column)));
    }
}

}  // namespace
}  // namespace orbalt
