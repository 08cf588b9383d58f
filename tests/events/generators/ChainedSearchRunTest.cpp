#include <atomic>
#include <cstddef>
#include <future>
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

// The samples at which the running sum passes a multiple of 1000, over [0, 400] in steps
// of one, scanned with the given split and warm-up.
Outcome FindSumMarks(const SearchSplit& split, std::size_t warmUpSteps, std::stop_token token = {})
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
    StartChainedSearch<double, RunningSum>(0.0, 400.0, 1.0, split, search, IgnoreProgress(), token).get();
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
    // 40 pieces of 10 steps, each but the first warmed up over 5 steps, each but the first
    // scanned again.
    EXPECT_EQ(split.StepsScanned, 400u + 39u * 5u + 39u * 10u);
}

TEST_F(ChainedSearchRunTest, ACancelledRunEndsCancelled)
{
    std::stop_source stop;
    stop.request_stop();
    EXPECT_THROW(FindSumMarks(TenStepPieces, 5, stop.get_token()), OperationCanceledError);
}

}  // namespace
}  // namespace orbalt::test
