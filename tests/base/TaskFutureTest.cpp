// A task's future hands its error over to the thread that takes it: the error keeps its type
// and message, and it is freed there once that thread lets it go, however long the task's own
// thread holds on to its end of the future. The standard future keeps a reference in the state
// both ends share, so its error goes with the end let go of last, often the task's.

#include <future>
#include <latch>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "TrackedError.h"
#include "base/TaskFuture.h"
#include "base/TaskPromise.h"
#include "base/TaskThread.h"

namespace orbalt {
namespace {

using test::TrackedError;

// A failed task on another thread, which lets go of its end of the future only once `taken`
// is counted down (after this thread took the error and let it go), where it can.
struct FailedTask {
    const char* Name;
    TaskFuture<int> (*Start)(std::shared_ptr<std::latch> taken);
};

void PrintTo(const FailedTask& task, std::ostream* out) { *out << task.Name; }

class TaskErrorTest : public testing::TestWithParam<FailedTask> {};

TEST_P(TaskErrorTest, IsFreedOnTheThreadThatTookIt)
{
    TrackedError::FreedOn() = std::thread::id();
    auto taken = std::make_shared<std::latch>(1);
    TaskFuture<int> future = GetParam().Start(taken);
    try {
        future.get();
        ADD_FAILURE() << "the task's error was not thrown";
    } catch (const TrackedError& error) {
        EXPECT_STREQ(error.what(), "The ephemeris file 'sepl_18.se1' is missing.");
    }
    EXPECT_FALSE(future.valid());
    EXPECT_EQ(TrackedError::FreedOn().load(), std::this_thread::get_id());
    taken->count_down();
}

int Fail() { throw TrackedError("The ephemeris file 'sepl_18.se1' is missing."); }

INSTANTIATE_TEST_SUITE_P(
    , TaskErrorTest,
    testing::Values(FailedTask{"PromiseSetOnAThread",
                               [](std::shared_ptr<std::latch> taken) {
                                   TaskPromise<int> promise;
                                   TaskFuture<int> future = promise.get_future();
                                   std::thread([taken, promise = std::move(promise)]() mutable {
                                       promise.Complete(Fail);
                                       taken->wait();
                                   }).detach();
                                   return future;
                               }},
                    // The thread is joined when the future's state goes, within get.
                    FailedTask{"TaskThread", [](std::shared_ptr<std::latch>) { return TaskThread::Run(Fail); }}),
    [](const testing::TestParamInfo<FailedTask>& info) { return std::string(info.param.Name); });

TEST(TaskFutureTest, GivesTheResultOnceAndThenHasNoState)
{
    TaskFuture<std::vector<std::string>> future =
        TaskThread::Run([] { return std::vector<std::string>{"Mercury", "Venus"}; });
    EXPECT_EQ(future.wait_for(std::chrono::minutes(1)), std::future_status::ready);
    EXPECT_EQ(future.get(), (std::vector<std::string>{"Mercury", "Venus"}));
    EXPECT_FALSE(future.valid());
    try {
        future.get();
        ADD_FAILURE() << "a second get gave something";
    } catch (const std::future_error& error) {
        EXPECT_EQ(error.code(), std::future_errc::no_state);
    }
}

TEST(TaskFutureTest, APromiseLetGoUnsetBreaksItsFuture)
{
    TaskFuture<void> future;
    {
        TaskPromise<void> promise;
        future = promise.get_future();
    }
    try {
        future.get();
        ADD_FAILURE() << "the broken promise was not told";
    } catch (const std::future_error& error) {
        EXPECT_EQ(error.code(), std::future_errc::broken_promise);
    }
}

TEST(TaskFutureTest, APromiseIsSetOnce)
{
    TaskPromise<int> promise;
    TaskFuture<int> future = promise.get_future();
    promise.set_value(7);
    try {
        promise.set_exception(std::make_exception_ptr(std::runtime_error("late")));
        ADD_FAILURE() << "a second outcome was taken";
    } catch (const std::future_error& error) {
        EXPECT_EQ(error.code(), std::future_errc::promise_already_satisfied);
    }
    EXPECT_EQ(future.get(), 7);
}

TEST(TaskFutureTest, ReadyAndFailedFuturesNeedNoThread)
{
    EXPECT_EQ(TaskFuture<int>::Ready(3).get(), 3);
    EXPECT_THROW(TaskFuture<int>::Failed(std::make_exception_ptr(std::out_of_range("past 5400"))).get(),
                 std::out_of_range);
}

}  // namespace
}  // namespace orbalt
