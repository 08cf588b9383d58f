#include <algorithm>
#include <atomic>
#include <cstddef>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <stop_token>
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
Outcome FindSumMarks(const SearchSplit& split, std::size_t warmUpSteps, std::stop_token token = {},
                     std::vector<Report>* reports = nullptr)
{
    std::vector<double> found;
    auto scanned = std::make_shared<std::atomic<std::size_t>>(0);
    ChainedSearchRun<double, RunningSum>::Search search;
    search.WarmUpSteps = warmUpSteps;
    search.Scan = [scanned](const ScanPiece& piece, RunningSum& state, std::vector<double>& items) {
        piece.Scan([&](double, double t) {
            ++*scanned;
            const double before = state.Sum;
            state.Sum += t;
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

TEST_F(ChainedSearchRunTest, ACancelledRunEndsCancelled)
{
    std::stop_source stop;
    stop.request_stop();
    EXPECT_THROW(FindSumMarks(TenStepPieces, 5, stop.get_token()), OperationCanceledError);
}

}  // namespace
}  // namespace orbalt::test
