#include <atomic>
#include <chrono>
#include <functional>
#include <latch>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GeneratorTestSupport.h"
#include "base/NumberFormat.h"
#include "base/SystemMemory.h"
#include "base/TaskFuture.h"
#include "ephemeris/SwissEphemerisThreadPool.h"
#include "events/generators/EventGeneratorBase.h"
#include "events/generators/RunOutgrewMemoryError.h"

namespace orbalt::test {
namespace {

// A search of the shared grid alone: one event at every sample, split or scanned whole;
// each sample may call a probe on its worker.
class GridSearch : public EventGeneratorBase {
public:
    using EventGeneratorBase::EventGeneratorBase;
    using Probe = std::function<void(double)>;

    TaskFuture<std::vector<Event>> Split(double step, ProgressCallback progress, std::stop_token token,
                                         Probe probe = {})
    {
        return RunSplitSearch(step, std::move(progress), token,
                              [this, probe](const ScanPiece& piece, std::vector<Event>& events) {
                                  {
                                      std::lock_guard lock(mutex_);
                                      PieceStarts.push_back(piece.First());
                                  }
                                  piece.Scan([&](double, double t) {
                                      ++Samples;
                                      if (probe)
                                          probe(t);
                                      events.push_back(EventAt(t));
                                  });
                              });
    }

    // What a single walk of the whole grid finds: an event at every sample, with intervals.
    std::vector<Event> Whole(double step) const
    {
        std::vector<Event> events;
        const ScanGrid grid(Start().JulianDayNbr(), End().JulianDayNbr(), step);
        for (ScanGrid::Step s = grid.FirstStep(); grid.Holds(s); s = grid.Next(s))
            events.push_back(EventAt(s.To));
        PostProcessEvents(events);
        return events;
    }

    static Event EventAt(double julianDay)
    {
        return Event(DateTimeUTC(julianDay), "Etc/UTC", EventType::SignIngress, "", {"a"});
    }

    std::vector<double> PieceStarts;
    std::atomic<int> Samples{0};

private:
    std::mutex mutex_;
};

// A window of 500.3 days at a step of a quarter day: 2002 steps, the last one cut short.
std::shared_ptr<GridSearch> Search(std::size_t minStepsPerPiece = 10)
{
    auto search = std::make_shared<GridSearch>(Geocentric(), Greenwich(), Local(2000, 1, 1),
                                               Local(2001, 5, 15, 7, 12), nullptr);
    search->SetSplit({.MinStepsPerPiece = minStepsPerPiece, .PiecesPerWorker = 8});
    return search;
}

constexpr double Step = 0.25;

class SplitSearchRunTest : public PoolTest {};

TEST_F(SplitSearchRunTest, PiecesGiveTheWholeScansListWithItsIntervals)
{
    auto search = Search();
    const std::vector<Event> whole = search->Whole(Step);
    ASSERT_GT(whole.size(), 2000u);
    const std::vector<Event> split = Await(search->Split(Step, IgnoreProgress(), {}));
    const ScanGrid grid(search->Start().JulianDayNbr(), search->End().JulianDayNbr(), Step);
    const auto pieces = grid.Cut(8u * SwissEphemerisThreadPool::WorkerCount(), 10);
    ASSERT_GE(pieces.size(), 8u);
    EXPECT_EQ(search->PieceStarts.size(), pieces.size());
    ExpectSameRows(split, whole);
}

TEST_F(SplitSearchRunTest, ProgressGrowsInWholePercentsAndEndsAtOneHundredOnce)
{
    auto search = Search();
    ProgressLog log;
    Await(search->Split(Step, log.Callback(), {}));
    const std::vector<int> percents = log.Percents();
    ASSERT_GT(percents.size(), 10u);
    EXPECT_GT(percents.front(), 0);
    EXPECT_EQ(percents.back(), 100);
    for (std::size_t i = 1; i < percents.size(); ++i)
        EXPECT_GT(percents[i], percents[i - 1]);
}

TEST_F(SplitSearchRunTest, ACancelStopsEveryPieceAndTheRunEndsWithNoEvents)
{
    auto search = Search();
    std::stop_source source;
    auto future = search->Split(Step, [&](int) { source.request_stop(); }, source.get_token());
    EXPECT_THROW(future.get(), OperationCanceledError);
    // Each piece stops after the sample it was taking: far fewer than the window's samples.
    EXPECT_LT(search->Samples.load(), 1000);
}

TEST_F(SplitSearchRunTest, ARunCancelledBeforeItStartsNeverRuns)
{
    auto search = Search();
    std::stop_source source;
    source.request_stop();
    EXPECT_THROW(search->Split(Step, IgnoreProgress(), source.get_token()).get(), OperationCanceledError);
    EXPECT_TRUE(search->PieceStarts.empty());
}

TEST_F(SplitSearchRunTest, AnErrorInOnePieceFailsTheRunWithThatErrorAndThePoolServesTheNextRun)
{
    auto search = Search();
    const double failAt = search->Start().JulianDayNbr() + 250.0;
    auto failing = search->Split(Step, IgnoreProgress(), {}, [&](double t) {
        if (t == failAt)
            throw std::runtime_error("no ephemeris for this day");
    });
    try {
        failing.get();
        FAIL() << "the run succeeded";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "no ephemeris for this day");
    }
    auto next = Search();
    EXPECT_EQ(Await(next->Split(Step, IgnoreProgress(), {})).size(), next->Whole(Step).size());
}

TEST_F(SplitSearchRunTest, AnErrorOfTheProgressCallbackFailsTheRun)
{
    auto search = Search();
    auto future = search->Split(Step, [](int percent) {
        if (percent >= 50)
            throw std::logic_error("the progress bar is gone");
    }, {});
    EXPECT_THROW(future.get(), std::logic_error);
}

TEST_F(SplitSearchRunTest, AnInvalidStepIsRefusedBeforeAnythingIsQueued)
{
    auto search = Search();
    EXPECT_THROW(search->Split(0.0, IgnoreProgress(), {}).get(), ArgumentOutOfRangeError);
    EXPECT_TRUE(search->PieceStarts.empty());
}

// A run cancelled while another run holds every worker ends at once: its waiting pieces
// leave the queue without a worker coming free, and none of them runs.
TEST_F(SplitSearchRunTest, ARunCancelledBesideARunHoldingEveryWorkerEndsWhileThatRunIsHeld)
{
    const int workers = SwissEphemerisThreadPool::WorkerCount();
    std::latch occupied(workers), hold(1);
    std::atomic<int> samples{0};
    std::atomic<int> released{0};
    auto longSearch = Search();
    auto longRun = longSearch->Split(Step, IgnoreProgress(), {}, [&](double) {
        if (samples.fetch_add(1) < workers)
            occupied.count_down();
        hold.wait();
        ++released;
    });
    occupied.wait();

    auto cancelledSearch = Search();
    std::stop_source source;
    auto cancelledRun = cancelledSearch->Split(Step, IgnoreProgress(), source.get_token());
    source.request_stop();
    EXPECT_THROW(cancelledRun.get(), OperationCanceledError);
    EXPECT_TRUE(cancelledSearch->PieceStarts.empty());
    // The cancelled run ended while every piece of the long one was still held.
    EXPECT_EQ(released.load(), 0);

    hold.count_down();
    ExpectSameRows(Await(std::move(longRun)), longSearch->Whole(Step));
}

// A run whose events would take more than half of the memory the machine has left stops
// with the count it had found; the pool then serves the next run in full.
TEST_F(SplitSearchRunTest, ARunThatWouldFillTheMemoryStopsWithTheCountItHadFound)
{
    auto search = Search();
    const std::size_t whole = search->Whole(Step).size();
    SystemMemory::SetAvailableBytesSource([] { return std::uint64_t{64} << 10; });
    std::optional<RunOutgrewMemoryError> stopped;
    try {
        search->Split(Step, IgnoreProgress(), {}).get();
    } catch (const RunOutgrewMemoryError& error) {
        stopped = error;
    }
    SystemMemory::SetAvailableBytesSource({});
    ASSERT_TRUE(stopped) << "the run was not stopped";
    EXPECT_GT(stopped->EventCount(), 0u);
    EXPECT_LT(stopped->EventCount(), whole);
    EXPECT_EQ(std::string(stopped->what()),
              "The search was stopped before its events filled the computer's memory. It had found " +
                  NumberFormat::Format(static_cast<double>(stopped->EventCount()), "#,##0") +
                  " events by then. Shorten the date range or choose fewer bodies or aspects, then run it again.");
    // Every piece stopped at its next step.
    EXPECT_LT(search->Samples.load(), static_cast<int>(whole));

    EXPECT_EQ(Await(Search()->Split(Step, IgnoreProgress(), {})).size(), whole);
}

// A study of a few days is one work item; the pool's other runs are not held back.
TEST_F(SplitSearchRunTest, AShortWindowIsOnePiece)
{
    auto search = std::make_shared<GridSearch>(Geocentric(), Greenwich(), Local(2000, 1, 1), Local(2000, 1, 5),
                                               nullptr);
    EXPECT_EQ(Await(search->Split(0.125, IgnoreProgress(), {})).size(), 32u);
    EXPECT_EQ(search->PieceStarts, (std::vector<double>{search->Start().JulianDayNbr()}));
}

}  // namespace
}  // namespace orbalt::test
