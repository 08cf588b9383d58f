#include <atomic>
#include <chrono>
#include <future>
#include <latch>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "base/Errors.h"
#include "base/TaskFuture.h"
#include "base/TaskThread.h"
#include "ephemeris/EphemerisFactory.h"
#include "ephemeris/SwissEphemerisThreadPool.h"

namespace orbalt {
namespace {

// Each test starts the pool it needs and leaves it stopped.
class SwissEphemerisThreadPoolTest : public testing::Test {
protected:
    void SetUp() override { SwissEphemerisThreadPool::Shutdown(); }
    void TearDown() override { SwissEphemerisThreadPool::Shutdown(); }
};

TEST_F(SwissEphemerisThreadPoolTest, WorkerCountIsAtLeastOne)
{
    SwissEphemerisThreadPool::InitializeAsync(0).get();
    EXPECT_EQ(SwissEphemerisThreadPool::WorkerCount(), 1);
    SwissEphemerisThreadPool::Shutdown();
    SwissEphemerisThreadPool::InitializeAsync(-3).get();
    EXPECT_EQ(SwissEphemerisThreadPool::WorkerCount(), 1);
    SwissEphemerisThreadPool::Shutdown();
    SwissEphemerisThreadPool::InitializeAsync().get();
    int cores = static_cast<int>(std::thread::hardware_concurrency());
    EXPECT_EQ(SwissEphemerisThreadPool::WorkerCount(), std::min(std::max(cores, 1), 8));
}

TEST_F(SwissEphemerisThreadPoolTest, SecondStartIsRefusedAndLeavesThePoolRunning)
{
    SwissEphemerisThreadPool::InitializeAsync(2).get();
    try {
        SwissEphemerisThreadPool::InitializeAsync(4);
        FAIL();
    } catch (const InvalidOperationError& error) {
        EXPECT_STREQ(error.what(),
                     "SwissEphemerisThreadPool has already been initialized. Call Shutdown() first to reinitialize.");
    }
    EXPECT_EQ(SwissEphemerisThreadPool::WorkerCount(), 2);
    EXPECT_EQ(SwissEphemerisThreadPool::RunAsync([] { return 42; }).get(), 42);
}

TEST_F(SwissEphemerisThreadPoolTest, WorkersAreNamedByIndex)
{
    SwissEphemerisThreadPool::InitializeAsync(1).get();
    EXPECT_EQ(SwissEphemerisThreadPool::RunAsync([] { return SwissEphemerisThreadPool::CurrentWorkerName(); }).get(),
              "SwissEphemeris-Worker-0");
    EXPECT_EQ(SwissEphemerisThreadPool::CurrentWorkerName(), "");
}

TEST_F(SwissEphemerisThreadPoolTest, ItemCancelledWhileQueuedNeverRuns)
{
    SwissEphemerisThreadPool::InitializeAsync(1).get();
    std::latch release(1);
    auto blocker = SwissEphemerisThreadPool::RunAsync([&] { release.wait(); });
    std::stop_source source;
    std::atomic<bool> ran{false};
    auto queued = SwissEphemerisThreadPool::RunAsync([&] { ran = true; }, source.get_token());
    source.request_stop();
    release.count_down();
    blocker.get();
    EXPECT_THROW(queued.get(), OperationCanceledError);
    EXPECT_FALSE(ran);

    // A token that fired before queueing queues nothing.
    EXPECT_THROW(SwissEphemerisThreadPool::RunAsync([&] { ran = true; }, source.get_token()).get(),
                 OperationCanceledError);
    EXPECT_FALSE(ran);
}

// The cancel does not wait for the busy worker: the item leaves the queue at once.
TEST_F(SwissEphemerisThreadPoolTest, ItemCancelledWhileEveryWorkerIsBusyEndsAtOnce)
{
    SwissEphemerisThreadPool::InitializeAsync(1).get();
    std::latch started(1), release(1);
    auto blocker = SwissEphemerisThreadPool::RunAsync([&] {
        started.count_down();
        release.wait();
    });
    started.wait();
    std::stop_source source;
    std::atomic<bool> ran{false};
    const std::uint64_t lane = SwissEphemerisThreadPool::NewLane();
    std::vector<TaskFuture<void>> queued;
    for (int i = 0; i < 3; ++i)
        queued.push_back(SwissEphemerisThreadPool::Submit(lane, [&] { ran = true; }, source.get_token()));
    std::atomic<bool> otherRan{false};
    auto other = SwissEphemerisThreadPool::RunAsync([&] {
        otherRan = true;
        return 3;
    });
    source.request_stop();
    for (auto& item : queued)
        EXPECT_THROW(item.get(), OperationCanceledError);
    // The cancelled items ended while the only worker was still held: the other lane's item
    // has not run yet.
    EXPECT_FALSE(otherRan);
    release.count_down();
    blocker.get();
    EXPECT_EQ(other.get(), 3);
    EXPECT_FALSE(ran);
}

TEST_F(SwissEphemerisThreadPoolTest, ErrorsReachTheCallerAndTheWorkerServesTheNextItem)
{
    SwissEphemerisThreadPool::InitializeAsync(1).get();
    auto failing = SwissEphemerisThreadPool::RunAsync([]() -> int { throw std::runtime_error("no ephemeris here"); });
    try {
        failing.get();
        FAIL();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "no ephemeris here");
    }
    auto cancelled = SwissEphemerisThreadPool::RunAsync([] { throw OperationCanceledError(); });
    EXPECT_THROW(cancelled.get(), OperationCanceledError);
    EXPECT_EQ(SwissEphemerisThreadPool::RunAsync([] { return 7; }).get(), 7);
}

TEST_F(SwissEphemerisThreadPoolTest, AnObserverNeverReachesTheNextItem)
{
    SwissEphemerisThreadPool::InitializeAsync(1).get();
    auto topocentric =
        EphemerisFactory::Build(ZodiacSystem::Tropical, CoordinateOrigin::Topocentric, ReferencePlane::Ecliptic);
    const double jd = test::JulianDay(2024, 1, 1);
    double withObserver = SwissEphemerisThreadPool::RunAsync([&] {
                              topocentric->SetTopocentricLocation(test::NewYork());
                              return topocentric->GetBodyPos(1, jd, test::NewYork()).Longitude;
                          }).get();
    EXPECT_GT(withObserver, 0.0);
    // The library was closed and reopened after the first item: no observer is set now.
    auto withoutObserver =
        SwissEphemerisThreadPool::RunAsync([&] { return topocentric->GetBodyPos(1, jd, test::NewYork()).Longitude; });
    try {
        withoutObserver.get();
        FAIL();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "geographic position has not been set");
    }
}

TEST_F(SwissEphemerisThreadPoolTest, SeveralItemsRunAtOnceWithTheSameResults)
{
    SwissEphemerisThreadPool::InitializeAsync(4).get();
    auto work = [](int body) {
        auto ephemeris =
            EphemerisFactory::Build(ZodiacSystem::Tropical, CoordinateOrigin::Topocentric, ReferencePlane::Ecliptic);
        ephemeris->SetTopocentricLocation(Location("P", "Etc/UTC", 10.0 * body, 5.0 * body, 0.0));
        double sum = 0;
        for (int day = 0; day < 2000; ++day)
            sum += ephemeris->GetBodyPos(body, 2451545.0 + day, test::Greenwich()).Longitude;
        return std::make_pair(sum, SwissEphemerisThreadPool::CurrentWorkerName());
    };
    std::vector<std::pair<double, std::string>> alone;
    for (int body = 0; body < 8; ++body)
        alone.push_back(SwissEphemerisThreadPool::RunAsync([&, body] { return work(body); }).get());
    // The first four items wait for each other before they compute, so they can only
    // finish by running at once, one on each worker.
    std::latch allStarted(4);
    std::vector<TaskFuture<std::pair<double, std::string>>> together;
    for (int body = 0; body < 8; ++body)
        together.push_back(SwissEphemerisThreadPool::RunAsync([&, body] {
            if (body < 4)
                allStarted.arrive_and_wait();
            return work(body);
        }));
    std::set<std::string> workers;
    for (int body = 0; body < 8; ++body) {
        auto result = together[body].get();
        EXPECT_EQ(result.first, alone[body].first) << body;
        if (body < 4)
            workers.insert(result.second);
    }
    EXPECT_EQ(workers.size(), 4u);
}

TEST_F(SwissEphemerisThreadPoolTest, ItemsQueuedWhileThePoolShutsDownFailInsteadOfWaitingForever)
{
    SwissEphemerisThreadPool::InitializeAsync(1).get();
    std::latch started(1), release(1);
    std::promise<TaskFuture<int>> queuedLate;
    // The running item queues another one once the shutdown has begun: no worker will ever
    // take it.
    auto running = SwissEphemerisThreadPool::RunAsync([&] {
        started.count_down();
        release.wait();
        queuedLate.set_value(SwissEphemerisThreadPool::RunAsync([] { return 1; }));
    });
    started.wait();
    auto waiting = SwissEphemerisThreadPool::RunAsync([] { return 2; });
    auto shutdown = TaskThread::Run([] { SwissEphemerisThreadPool::Shutdown(); });
    // The waiting item fails as soon as the shutdown has taken the queue.
    EXPECT_THROW(waiting.get(), OperationCanceledError);
    release.count_down();
    TaskFuture<int> late = queuedLate.get_future().get();
    EXPECT_THROW(late.get(), OperationCanceledError);
    running.get();
    shutdown.get();
}

// The pool starts only once the queueing call has found it stopped and waits for it; a call
// that gives up instead lets the start go ahead too, and then fails the test with its error.
TEST_F(SwissEphemerisThreadPoolTest, QueueingWaitsForAStartOnAnotherThread)
{
    std::latch waiting(1);
    std::once_flag told;
    const auto tell = [&] { std::call_once(told, [&] { waiting.count_down(); }); };
    SwissEphemerisThreadPool::SetStartWaitObserver(tell);
    auto queued = TaskThread::Run([&] {
        try {
            return SwissEphemerisThreadPool::RunAsync([] { return 5; }).get();
        } catch (...) {
            tell();
            throw;
        }
    });
    waiting.wait();
    SwissEphemerisThreadPool::SetStartWaitObserver({});
    SwissEphemerisThreadPool::InitializeAsync(1).get();
    EXPECT_EQ(queued.get(), 5);
}

// The lanes take turns: a lane with many items queued never holds back an item queued on
// another lane after them.
TEST_F(SwissEphemerisThreadPoolTest, LanesTakeTurnsForTheWorkers)
{
    SwissEphemerisThreadPool::InitializeAsync(1).get();
    std::latch release(1);
    auto blocker = SwissEphemerisThreadPool::RunAsync([&] { release.wait(); });
    std::mutex mutex;
    std::string order;
    auto record = [&](char name) {
        return [&, name] {
            std::lock_guard lock(mutex);
            order += name;
        };
    };
    const std::uint64_t long1 = SwissEphemerisThreadPool::NewLane(), long2 = SwissEphemerisThreadPool::NewLane();
    ASSERT_NE(long1, long2);
    std::vector<TaskFuture<void>> items;
    for (char name : std::string("abcd"))
        items.push_back(SwissEphemerisThreadPool::Submit(long1, record(name)));
    items.push_back(SwissEphemerisThreadPool::RunAsync(record('X')));
    for (char name : std::string("pq"))
        items.push_back(SwissEphemerisThreadPool::Submit(long2, record(name)));
    release.count_down();
    blocker.get();
    for (auto& item : items)
        item.get();
    EXPECT_EQ(order, "aXpbqcd");
}

// Post's completion hears of every end of an item exactly once: its return, its error, a
// cancel before it started and the shutdown's abandoning it. Each item of a lane is
// served with the library reset, as the items of RunAsync are.
TEST_F(SwissEphemerisThreadPoolTest, PostCompletesEveryItemOnceWhateverBecomesOfIt)
{
    SwissEphemerisThreadPool::InitializeAsync(1).get();
    const std::uint64_t lane = SwissEphemerisThreadPool::NewLane();
    std::mutex mutex;
    std::vector<std::string> ends;
    auto done = [&](std::string name) {
        return [&, name](std::exception_ptr error) {
            std::string end = name + ":ok";
            try {
                if (error)
                    std::rethrow_exception(error);
            } catch (const OperationCanceledError&) {
                end = name + ":cancelled";
            } catch (const std::exception& e) {
                end = name + ":" + e.what();
            }
            std::lock_guard lock(mutex);
            ends.push_back(end);
        };
    };
    auto topocentric =
        EphemerisFactory::Build(ZodiacSystem::Tropical, CoordinateOrigin::Topocentric, ReferencePlane::Ecliptic);
    const double jd = test::JulianDay(2024, 1, 1);
    std::latch started(1), release(1);
    std::stop_source source;
    SwissEphemerisThreadPool::Post(
        lane,
        [&] {
            topocentric->SetTopocentricLocation(test::NewYork());
            started.count_down();
            release.wait();
        },
        done("observer"));
    started.wait();
    SwissEphemerisThreadPool::Post(lane, [&] { topocentric->GetBodyPos(1, jd, test::NewYork()); }, done("next"));
    SwissEphemerisThreadPool::Post(lane, [] {}, done("cancelled"), source.get_token());
    source.request_stop();
    // The cancelled item ends while the worker is still held by the first one.
    for (;; std::this_thread::yield()) {
        std::lock_guard lock(mutex);
        if (!ends.empty())
            break;
    }
    SwissEphemerisThreadPool::Post(lane, [] {}, done("late"), source.get_token());
    SwissEphemerisThreadPool::Post(lane, [] { throw std::runtime_error("bad"); }, done("error"));
    release.count_down();
    // The items of a lane run in their order: this one is the last.
    SwissEphemerisThreadPool::Submit(lane, [] {}).get();
    SwissEphemerisThreadPool::Shutdown();
    {
        std::lock_guard lock(mutex);
        EXPECT_EQ(ends, (std::vector<std::string>{"cancelled:cancelled", "late:cancelled", "observer:ok",
                                                  "next:geographic position has not been set", "error:bad"}));
    }

    // Shut down: what is posted now is abandoned at once.
    SwissEphemerisThreadPool::InitializeAsync(1).get();
    std::latch busy(1), free(1);
    auto blocker = SwissEphemerisThreadPool::RunAsync([&] {
        busy.count_down();
        free.wait();
    });
    busy.wait();
    SwissEphemerisThreadPool::Post(lane, [] {}, done("abandoned"));
    auto shutdown = TaskThread::Run([] { SwissEphemerisThreadPool::Shutdown(); });
    for (;; std::this_thread::yield()) {
        std::lock_guard lock(mutex);
        if (ends.size() == 6)
            break;
    }
    free.count_down();
    blocker.get();
    shutdown.get();
    std::lock_guard lock(mutex);
    EXPECT_EQ(ends.back(), "abandoned:cancelled");
}

}  // namespace
}  // namespace orbalt
