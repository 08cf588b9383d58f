#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <ostream>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GeneratorTestSupport.h"
#include "events/generators/ChainedSearchRun.h"

namespace orbalt::test {
namespace {

// A scan whose state is the sum of every sample it has seen since the window's start: no
// warm-up short of the whole window can know it, so every piece after the first starts
// from a wrong state and the run must scan it again from its predecessor's end.
struct RunningSum {
    double Sum = 0.0;
    bool operator==(const RunningSum&) const = default;
};

struct Outcome {
    std::vector<double> Found;
    std::size_t StepsScanned = 0;
};

// A progress report: the percent, and how many steps had been scanned when it came.
struct Report {
    int Percent;
    std::size_t Scanned;
};

// The samples at which the running sum passes a multiple of 1000, over [0, 400] in steps
// of one, scanned with the given split and warm-up; the progress reports go to `reports`.
// With several lanes, lane k sums (k + 1) times each sample.
Outcome FindSumMarks(const SearchSplit& split, std::size_t warmUpSteps, std::stop_token token = {},
                     std::vector<Report>* reports = nullptr, std::size_t lanes = 1)
{
    std::vector<double> found;
    auto scanned = std::make_shared<std::atomic<std::size_t>>(0);
    ChainedSearchRun<double, RunningSum>::Search search;
    search.WarmUpSteps = warmUpSteps;
    search.Lanes = lanes;
    search.Scan = [scanned](const ScanPiece& piece, RunningSum& state, std::vector<double>& items) {
        piece.Scan([&](double, double t) {
            ++*scanned;
            const double before = state.Sum;
            state.Sum += t * static_cast<double>(piece.Lane() + 1);
            if (static_cast<long>(before / 1000.0) != static_cast<long>(state.Sum / 1000.0))
                items.push_back(t);
        });
    };
    search.Finish = [&found](std::vector<std::vector<double>>& pieces) {
        found = JoinInOrder(pieces);
        return std::vector<Event>{};
    };
    std::function<void(int)> progress = IgnoreProgress();
    if (reports)
        progress = [reports, scanned](int percent) { reports->push_back({percent, scanned->load()}); };
    StartChainedSearch<double, RunningSum>(0.0, 400.0, 1.0, split, search, progress, token).get();
    return {found, scanned->load()};
}

const SearchSplit TenStepPieces{.MinStepsPerPiece = 10, .PiecesPerWorker = 100000};

class ChainedSearchRunTest : public PoolTest {};

TEST_F(ChainedSearchRunTest, PiecesWhoseWarmUpFallsShortAreScannedAgainFromTheStateBeforeThem)
{
    const Outcome single = FindSumMarks(SearchSplit::SinglePiece(), 0);
    ASSERT_GT(single.Found.size(), 50u);
    EXPECT_EQ(single.StepsScanned, 400u);

    const Outcome split = FindSumMarks(TenStepPieces, 5);
    EXPECT_EQ(split.Found, single.Found);
    // 40 pieces of 10 steps, each but the first warmed up over 5 steps. The sum never falls
    // into step with the single scan's, so the first round, which scans every piece but the
    // first again at once, puts only the second right; the other 38 are then scanned one
    // after another: at most twice the pieces' steps again, never a piece for each pair.
    EXPECT_EQ(split.StepsScanned, 400u + 39u * 5u + 39u * 10u + 38u * 10u);
}

// Walks side by side, each with its own state: each walk's pieces are matched and scanned
// again against its own pieces alone, and the lists come walk by walk.
TEST_F(ChainedSearchRunTest, EachLaneIsScannedAgainAgainstItsOwnPieces)
{
    const Outcome single = FindSumMarks(SearchSplit::SinglePiece(), 0, {}, nullptr, 3);
    EXPECT_EQ(single.StepsScanned, 3u * 400u);
    // Lane 2 passes a thousand three times as often as lane 0.
    ASSERT_GT(single.Found.size(), 6u * 50u);

    const Outcome split = FindSumMarks(TenStepPieces, 5, {}, nullptr, 3);
    EXPECT_EQ(split.Found, single.Found);
    EXPECT_EQ(split.StepsScanned, 3u * (400u + 39u * 5u + 39u * 10u + 38u * 10u));
}

TEST_F(ChainedSearchRunTest, ProgressReaches100OnlyOnceNoPieceIsLeftToScanAgain)
{
    std::vector<Report> reports;
    const Outcome split = FindSumMarks(TenStepPieces, 5, {}, &reports);
    ASSERT_FALSE(reports.empty());
    for (std::size_t k = 1; k < reports.size(); ++k)
        EXPECT_LT(reports[k - 1].Percent, reports[k].Percent);
    EXPECT_EQ(reports.back().Percent, 100);
    // Nothing was scanned after the run said it was done.
    EXPECT_EQ(reports.back().Scanned, split.StepsScanned);
    // While the pieces were scanned again, the progress went on growing.
    EXPECT_GT(std::count_if(reports.begin(), reports.end(),
                            [](const Report& report) { return report.Scanned > 400u + 39u * 5u; }),
              1);
}

// A state the scan forgets after one sample (the sample before), carrying also which scan
// of its piece left it, which the comparison does not look at.
struct LastSample {
    double Last = -1.0;
    int LeftByScan = 0;
    bool operator==(const LastSample& other) const { return Last == other.Last; }
};

TEST_F(ChainedSearchRunTest, PiecesAreScannedAgainAllAtOnceFromTheirPredecessorsFirstScans)
{
    // With no warm-up every piece but the first starts from a wrong state; scanned again from
    // the state the piece before it ended in, each comes out right whichever scan of that
    // piece left it, so the rescans need not wait for one another.
    struct Log {
        std::mutex Mutex;
        std::map<double, int> ScansOfPiece;
        std::vector<int> RescansStartedFrom;
    };
    auto find = [](const SearchSplit& split, const std::shared_ptr<Log>& log) {
        std::vector<double> found;
        ChainedSearchRun<double, LastSample>::Search search;
        search.Scan = [log](const ScanPiece& piece, LastSample& state, std::vector<double>& items) {
            int scan = 0;
            {
                std::lock_guard lock(log->Mutex);
                scan = ++log->ScansOfPiece[piece.First()];
                if (scan > 1)
                    log->RescansStartedFrom.push_back(state.LeftByScan);
            }
            piece.Scan([&](double, double t) {
                // A mark where the sample before was a multiple of 3 and this one of 7.
                if (static_cast<long>(state.Last) % 3 == 0 && static_cast<long>(t) % 7 == 0)
                    items.push_back(t);
                state.Last = t;
            });
            state.LeftByScan = scan;
        };
        search.Finish = [&found](std::vector<std::vector<double>>& pieces) {
            found = JoinInOrder(pieces);
            return std::vector<Event>{};
        };
        StartChainedSearch<double, LastSample>(0.0, 400.0, 1.0, split, search, IgnoreProgress(), {}).get();
        return found;
    };
    const std::vector<double> single = find(SearchSplit::SinglePiece(), std::make_shared<Log>());
    auto log = std::make_shared<Log>();
    const std::vector<double> split = find(TenStepPieces, log);
    EXPECT_EQ(split, single);
    // Every piece but the first scanned twice, each again from the end of its predecessor's
    // first scan.
    EXPECT_EQ(log->ScansOfPiece.size(), 40u);
    EXPECT_EQ(log->RescansStartedFrom, std::vector<int>(39, 1));
}

// A count of the samples since the last quiet one: 0 at a quiet sample, one more at each
// sample of a counting stretch. With no warm-up, every piece that starts inside a counting
// stretch starts from a wrong count, and the difference lasts to the stretch's end, where
// the scan falls into step again: the stretches are separate, and within each the state
// never falls into step.
struct SamplesSinceQuiet {
    long Count = 0;
    bool operator==(const SamplesSinceQuiet&) const = default;
};

struct CountingStretchesCase {
    const char* Name;
    int Stretches;
};

void PrintTo(const CountingStretchesCase& c, std::ostream* os) { *os << c.Name; }

class CountingStretchesTest : public testing::WithParamInterface<CountingStretchesCase>, public PoolTest {};

TEST_P(CountingStretchesTest, PiecesAreScannedAtMostTwiceAsOftenAsOneAfterAnotherWould)
{
    // Stretches of 100 samples that count, 20 quiet samples apart, after 25 quiet ones: with
    // pieces of 10 steps each stretch holds 10 piece starts.
    const int stretches = GetParam().Stretches;
    const auto counting = [stretches](double t) {
        return t >= 25.0 && t < 25.0 + 120.0 * stretches && std::fmod(t - 25.0, 120.0) < 100.0;
    };
    const double last = 25.0 + 120.0 * stretches + 15.0;
    struct Log {
        std::mutex Mutex;
        std::map<double, int> ScansOfPiece;
    };
    auto find = [&](const SearchSplit& split, const std::shared_ptr<Log>& log) {
        std::vector<double> found;
        ChainedSearchRun<double, SamplesSinceQuiet>::Search search;
        search.Scan = [log, counting](const ScanPiece& piece, SamplesSinceQuiet& state, std::vector<double>& items) {
            {
                std::lock_guard lock(log->Mutex);
                ++log->ScansOfPiece[piece.First()];
            }
            piece.Scan([&](double, double t) {
                state.Count = counting(t) ? state.Count + 1 : 0;
                if (state.Count % 7 == 3)
                    items.push_back(t);
            });
        };
        search.Finish = [&found](std::vector<std::vector<double>>& pieces) {
            found = JoinInOrder(pieces);
            return std::vector<Event>{};
        };
        StartChainedSearch<double, SamplesSinceQuiet>(0.0, last, 1.0, split, search, IgnoreProgress(), {}).get();
        return found;
    };
    const std::vector<double> single = find(SearchSplit::SinglePiece(), std::make_shared<Log>());
    ASSERT_GT(single.size(), 10u * static_cast<std::size_t>(stretches));
    auto log = std::make_shared<Log>();
    EXPECT_EQ(find(TenStepPieces, log), single);

    // One after another, each piece is scanned once, and once more when it starts inside a
    // counting stretch (its first sample counts, so the single scan's count there is not 0).
    std::size_t scanned = 0, oneAfterAnother = 0, wrongAtStart = 0;
    for (const auto& [first, scans] : log->ScansOfPiece) {
        scanned += static_cast<std::size_t>(scans);
        const bool wrong = first > 0.0 && counting(first);
        wrongAtStart += wrong ? 1 : 0;
        oneAfterAnother += wrong ? 2 : 1;
    }
    EXPECT_EQ(wrongAtStart, 10u * static_cast<std::size_t>(stretches));
    EXPECT_GE(scanned, oneAfterAnother);
    EXPECT_LE(scanned, 2 * oneAfterAnother);
}

INSTANTIATE_TEST_SUITE_P(Stretches, CountingStretchesTest,
                         testing::Values(CountingStretchesCase{"OneStretch", 1}, CountingStretchesCase{"TwoStretches", 2},
                                         CountingStretchesCase{"ThreeStretches", 3}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ChainedSearchRunTest, ACancelledRunEndsCancelled)
{
    std::stop_source stop;
    stop.request_stop();
    EXPECT_THROW(FindSumMarks(TenStepPieces, 5, stop.get_token()), OperationCanceledError);
}

}  // namespace
}  // namespace orbalt::test
