#include <algorithm>
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <ostream>
#include <stop_token>
#include <string>
#include <unordered_map>
#include <vector>

#include <gtest/gtest.h>

#include "GeneratorTestSupport.h"
#include "base/TaskFuture.h"
#include "events/generators/ChainedSearchRun.h"
#include "events/generators/HeliacalPhenomenonGenerator.h"
#include "events/generators/InferiorPlanetaryCyclesGenerator.h"
#include "events/generators/LatitudeExtremaGenerator.h"
#include "events/generators/LunarEclipseGenerator.h"
#include "events/generators/RetrogradeCyclesGenerator.h"
#include "events/generators/SignIngressesGenerator.h"
#include "events/generators/SpeedExtremaGenerator.h"

// A cancel ends a run wherever it comes: also once the scan is done, in the joining of the
// pieces, the clean-up of the extremes, the sort and the intervals that follow it.
namespace orbalt {
namespace {

using namespace test;

constexpr double Day0 = 2460676.5;  // 2025-01-01 00:00 UT

// The Moon's speed extremes every 0.6 day, minimum and maximum in turn, slowly rising
// with a wiggle, so that every filter has work on each of them.
std::vector<ExtremumCandidate> MoonExtremes(std::size_t count)
{
    std::vector<ExtremumCandidate> candidates;
    candidates.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const bool maximum = i % 2 == 1;
        const double value = (maximum ? 15.0 : 12.0) + static_cast<double>(i % 7) * 0.01;
        candidates.push_back({Event(DateTimeUTC(Day0 + 0.6 * static_cast<double>(i)), "Etc/UTC",
                                    maximum ? EventType::SpeedMaximum : EventType::SpeedMinimum, "",
                                    {"Moon", "0", "0", "0", "0", "0"}),
                              value});
    }
    return candidates;
}

std::vector<Event> EventsOf(std::vector<ExtremumCandidate> candidates)
{
    std::vector<Event> events;
    for (ExtremumCandidate& candidate : candidates)
        events.push_back(std::move(candidate.Event));
    return events;
}

std::shared_ptr<SpeedExtremaGenerator> MoonSpeedGenerator()
{
    // The whole span of the made-up extremes, and only minima kept, so that the last two
    // filters have work as well.
    auto generator = std::make_shared<SpeedExtremaGenerator>(Geocentric(), Greenwich(), Local(2025, 1, 1),
                                                             Local(2100, 1, 1), nullptr);
    generator->SetSelectedKind(EventTypeEnums::SpeedExtremumType::SpeedMinimum);
    return generator;
}

const std::unordered_map<std::string, int> MoonName = {{"Moon", Moon}};
const std::unordered_map<std::string, double> MoonThreshold = {{"Moon", 0.05}};

// One step of the work after a scan, run on `Items` items with the given stop check.
struct PostScanStep {
    const char* Name;
    std::size_t Items;
    std::function<void(StopCheck)> Run;
};

void PrintTo(const PostScanStep& step, std::ostream* os) { *os << step.Name; }

constexpr std::size_t Items = 20000;

// The made-up input of the steps, made once: each run of a step takes a copy.
const std::vector<ExtremumCandidate>& ManyMoonExtremes()
{
    static const std::vector<ExtremumCandidate> extremes = MoonExtremes(Items);
    return extremes;
}

template <typename Filter>
PostScanStep FilterStep(const char* name, Filter filter)
{
    return {name, Items, [filter](StopCheck stop) {
                std::vector<ExtremumCandidate> candidates = ManyMoonExtremes();
                filter(*MoonSpeedGenerator(), candidates, std::move(stop));
            }};
}

const PostScanStep postScanSteps[] = {
    {"JoinInOrder", Items,
     [](StopCheck stop) {
         static const std::vector<std::vector<Event>> made = [] {
             std::vector<std::vector<Event>> pieces(20);
             for (std::size_t i = 0; i < Items; ++i)
                 pieces[i % 20].push_back(Event(DateTimeUTC(Day0 + static_cast<double>(i)), "Etc/UTC",
                                                EventType::SpeedMaximum, "", {"Moon"}));
             return pieces;
         }();
         std::vector<std::vector<Event>> pieces = made;
         JoinInOrder(pieces, std::move(stop));
     }},
    {"PostProcessEvents", Items,
     [](StopCheck stop) {
         std::vector<Event> events = EventsOf(ManyMoonExtremes());
         std::reverse(events.begin(), events.end());
         try {
             EventGeneratorBase::PostProcessEvents(events, std::move(stop));
         } catch (const OperationCanceledError&) {
             // Nothing half done is left behind.
             EXPECT_TRUE(events.empty());
             throw;
         }
     }},
    FilterStep("FilterNoiseEvents",
               [](const ExtremaGeneratorBase& g, std::vector<ExtremumCandidate>& c, StopCheck stop) {
                   g.FilterNoiseEvents(c, MoonName, std::move(stop));
               }),
    FilterStep("EnforceAlternation",
               [](const ExtremaGeneratorBase& g, std::vector<ExtremumCandidate>& c, StopCheck stop) {
                   g.EnforceAlternation(c, std::move(stop));
               }),
    FilterStep("FilterNoisePairs",
               [](const ExtremaGeneratorBase& g, std::vector<ExtremumCandidate>& c, StopCheck stop) {
                   g.FilterNoisePairs(c, MoonThreshold, std::move(stop));
               }),
    FilterStep("FilterInvalidAlternation",
               [](const ExtremaGeneratorBase& g, std::vector<ExtremumCandidate>& c, StopCheck stop) {
                   g.FilterInvalidAlternation(c, std::move(stop));
               }),
    FilterStep("FilterByDateRange",
               [](const ExtremaGeneratorBase& g, std::vector<ExtremumCandidate>& c, StopCheck stop) {
                   g.FilterByDateRange(c, std::move(stop));
               }),
    FilterStep("FilterByExtremumType",
               [](const ExtremaGeneratorBase& g, std::vector<ExtremumCandidate>& c, StopCheck stop) {
                   g.FilterByExtremumType(c, std::move(stop));
               }),
    FilterStep("CleanUp",
               [](const ExtremaGeneratorBase& g, std::vector<ExtremumCandidate>& c, StopCheck stop) {
                   const std::vector<Event> events = g.CleanUp(std::move(c), MoonName, MoonThreshold, std::move(stop));
                   EXPECT_FALSE(events.empty());
               }),
};

class PostScanStepTest : public testing::TestWithParam<PostScanStep> {};

// Between two looks at the stop a step does at most a stride of work.
TEST_P(PostScanStepTest, LooksAtTheStopAtLeastOncePerStrideOfItems)
{
    std::size_t looks = 0;
    GetParam().Run(StopCheck(std::function<bool()>([&] {
        ++looks;
        return false;
    })));
    EXPECT_GE(looks, GetParam().Items / StopCheck::Stride);
}

// Whichever look sees the stop, the step ends with the cancellation.
TEST_P(PostScanStepTest, EndsWithTheCancellationAtWhicheverLookSeesTheStop)
{
    std::size_t looks = 0;
    GetParam().Run(StopCheck(std::function<bool()>([&] {
        ++looks;
        return false;
    })));
    ASSERT_GT(looks, 0u);
    // The first looks, one in the middle and the last ones (a sort looks hundreds of times).
    std::vector<std::size_t> firings;
    for (std::size_t firing = 1; firing <= looks; ++firing)
        if (firing <= 3 || firing == looks / 2 || firing + 3 > looks)
            firings.push_back(firing);
    for (std::size_t firing : firings) {
        SCOPED_TRACE("stop seen at look " + std::to_string(firing));
        std::size_t look = 0;
        EXPECT_THROW(GetParam().Run(StopCheck(std::function<bool()>([&] { return ++look == firing; }))),
                     OperationCanceledError);
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, PostScanStepTest, testing::ValuesIn(postScanSteps),
                         [](const auto& info) { return std::string(info.param.Name); });

// A run of every shape of search, asked to stop by its progress once it reaches 100 %:
// every piece has scanned all its steps, and the run is in the work after the scan.
struct RunCase {
    const char* Name;
    std::function<TaskFuture<std::vector<Event>>(ProgressCallback, std::stop_token)> Start;
};

void PrintTo(const RunCase& c, std::ostream* os) { *os << c.Name; }

template <typename Generator>
std::function<TaskFuture<std::vector<Event>>(ProgressCallback, std::stop_token)> BodiesRun(
    CoordinateOrigin origin, std::vector<int> bodies, const LocalDateTime& start, const LocalDateTime& end)
{
    return [=](ProgressCallback progress, std::stop_token token) {
        auto ephemeris = TropicalEphemeris(origin, ReferencePlane::Ecliptic);
        auto generator = std::make_shared<Generator>(ephemeris, Greenwich(), start, end, nullptr);
        return generator->GetAsync(Bodies(*ephemeris, bodies), std::move(progress), std::move(token));
    };
}

const RunCase runCases[] = {
    {"SplitSearch", BodiesRun<SignIngressesGenerator>(CoordinateOrigin::Geocentric, {Sun, Moon, Mercury},
                                                      Local(2024, 1, 1), Local(2026, 1, 1))},
    {"StatefulSplitSearch", BodiesRun<RetrogradeCyclesGenerator>(CoordinateOrigin::Geocentric, {Mercury, Mars},
                                                                 Local(2020, 1, 1), Local(2026, 1, 1))},
    {"PlanetaryCycles", BodiesRun<InferiorPlanetaryCyclesGenerator>(CoordinateOrigin::Geocentric, {Mercury, Venus},
                                                                    Local(2020, 1, 1), Local(2026, 1, 1))},
    {"SpeedExtrema", BodiesRun<SpeedExtremaGenerator>(CoordinateOrigin::Geocentric, {Moon, Mercury},
                                                      Local(2025, 1, 1), Local(2026, 1, 1))},
    {"HeliocentricSpeedExtrema", BodiesRun<SpeedExtremaGenerator>(CoordinateOrigin::Heliocentric, {Mercury},
                                                                  Local(2025, 1, 1), Local(2026, 1, 1))},
    {"LatitudeExtrema", BodiesRun<LatitudeExtremaGenerator>(CoordinateOrigin::Geocentric, {Moon, Venus},
                                                            Local(2025, 1, 1), Local(2026, 1, 1))},
    {"HeliacalWalk", BodiesRun<HeliacalPhenomenonGenerator>(CoordinateOrigin::Geocentric, {Venus},
                                                            Local(2024, 1, 1), Local(2026, 1, 1))},
    {"EclipseWalk",
     [](ProgressCallback progress, std::stop_token token) {
         auto generator = std::make_shared<LunarEclipseGenerator>(Geocentric(), Greenwich(), Local(2020, 1, 1),
                                                                  Local(2030, 1, 1), nullptr);
         return generator->GetAsync({LunarEclipseType::Total, LunarEclipseType::Partial, LunarEclipseType::Penumbral},
                                    std::move(progress), std::move(token));
     }},
};

class PostScanCancelTest : public testing::WithParamInterface<RunCase>, public PoolTest {};

TEST_P(PostScanCancelTest, AStopAskedForAtTheEndOfTheScanEndsTheRunCancelled)
{
    // The search finds events when nobody stops it.
    ASSERT_FALSE(Await(GetParam().Start(IgnoreProgress(), {})).empty());

    std::stop_source stop;
    std::atomic<bool> reachedTheEnd = false;
    auto future = GetParam().Start(
        [&](int percent) {
            if (percent == 100) {
                reachedTheEnd = true;
                stop.request_stop();
            }
        },
        stop.get_token());
    EXPECT_THROW(future.get(), OperationCanceledError);
    EXPECT_TRUE(reachedTheEnd);
}

INSTANTIATE_TEST_SUITE_P(Searches, PostScanCancelTest, testing::ValuesIn(runCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// The run itself: a stop asked for once the last piece has scanned its steps, before the
// join, ends the run cancelled, and the join is given the run's token.
class PostScanRunTest : public PoolTest {};

TEST_F(PostScanRunTest, AStopAfterTheLastPieceEndsTheRunCancelled)
{
    std::stop_source stop;
    ChainedSearchRun<double, NoScanState>::Search search;
    search.Scan = [](const ScanPiece& piece, NoScanState&, std::vector<double>& items) {
        piece.Scan([&](double, double t) { items.push_back(t); });
    };
    bool finishSawTheStop = false;
    search.Finish = [&](std::vector<std::vector<double>>& pieces, std::stop_token token) {
        finishSawTheStop = token.stop_requested();
        std::vector<Event> events;
        for (double t : JoinInOrder(pieces, StopCheck(token)))
            events.push_back(Event(DateTimeUTC(Day0 + t), "Etc/UTC", EventType::SpeedMaximum, "", {"Moon"}));
        return events;
    };
    // One piece: the stop comes after its steps, from the piece's own worker.
    auto scan = search.Scan;
    search.Scan = [scan, &stop](const ScanPiece& piece, NoScanState& state, std::vector<double>& items) {
        scan(piece, state, items);
        stop.request_stop();
    };
    auto future = StartChainedSearch<double, NoScanState>(0.0, 400.0, 1.0, SearchSplit::SinglePiece(), search,
                                                          IgnoreProgress(), stop.get_token());
    EXPECT_THROW(future.get(), OperationCanceledError);
    EXPECT_FALSE(finishSawTheStop);
}

TEST_F(PostScanRunTest, AStopAskedForWhileTheListsAreJoinedEndsTheRunCancelled)
{
    std::stop_source stop;
    ChainedSearchRun<double, NoScanState>::Search search;
    search.Scan = [](const ScanPiece& piece, NoScanState&, std::vector<double>& items) {
        piece.Scan([&](double, double t) { items.push_back(t); });
    };
    search.Finish = [&](std::vector<std::vector<double>>& pieces, std::stop_token token) {
        stop.request_stop();
        std::vector<Event> events;
        for (double t : JoinInOrder(pieces, StopCheck(token)))
            events.push_back(Event(DateTimeUTC(Day0 + t), "Etc/UTC", EventType::SpeedMaximum, "", {"Moon"}));
        return events;
    };
    auto future = StartChainedSearch<double, NoScanState>(0.0, 400.0, 1.0, SearchSplit::SinglePiece(), search,
                                                          IgnoreProgress(), stop.get_token());
    EXPECT_THROW(future.get(), OperationCanceledError);
}

}  // namespace
}  // namespace orbalt
