// What a worker hands back through a future reaches the thread that waits for it: the result,
// the error with its type and message, and what a task without a result wrote. The futures
// here are finished before they are awaited, the case that passes through no event; under
// ThreadSanitizer a read that is not ordered after the worker's writes fails the test, and so
// does a free of a result, on whichever thread lets go of its future last, that is not
// ordered after the read.

#include <atomic>
#include <latch>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <QCoro/QCoroTask>
#include <QFuture>
#include <QTemporaryDir>
#include <QThread>

#include "TrackedError.h"
#include "base/Errors.h"
#include "services/Files/FileStatusStamp.h"
#include "services/Files/FileStore.h"
#include "services/Files/FileWriteStream.h"
#include "services/Mvvm/Background.h"
#include "services/Mvvm/HandedBack.h"
#include "services/Mvvm/RunSlots.h"
#include "support/Await.h"

namespace orbalt {
namespace {

// Waits without taking part in the hand-over: Qt's own state, read the way a co_await of a
// finished future reads it.
QFuture<void> Finished(QFuture<void> future)
{
    while (!future.isFinished())
        QThread::yieldCurrentThread();
    return future;
}

template <typename T>
HandedFuture<T> Finished(HandedFuture<T> future)
{
    Finished(future.Ended());
    return future;
}

std::vector<std::string> Names()
{
    std::vector<std::string> names;
    for (int index = 0; index < 100; ++index)
        names.push_back("Natal record " + std::to_string(index) + " of a long list, made on a worker");
    return names;
}

void Fail() { throw IOError("Could not write the file '/tmp/Moon.orbalt': No space left on device"); }

// Takes the future's result over on this thread while another thread holds a copy of the
// future, which it lets go of only once this thread has read the result and let go of its
// own: the result is then freed there (or on the worker, if that lets go later still). That
// thread learns it by a flag that orders nothing ThreadSanitizer sees, like Qt's own count of
// a future's holders, so only the way the result is handed over can order its free after
// the read.
template <typename T, typename TakeOver>
T TakenOverHereFreedElsewhere(HandedFuture<T> future, TakeOver takeOver)
{
    std::atomic<bool> done{false};
    std::thread holder([held = std::optional(future), &done]() mutable {
        while (!done.load(std::memory_order_relaxed))
            std::this_thread::yield();
        held.reset();
    });
    T value = takeOver(std::move(future));
    done.store(true, std::memory_order_relaxed);
    holder.join();
    Background::WaitForDone();
    FileStore::WaitForWrites(-1);
    return value;
}

template <typename T>
T Waited(HandedFuture<T> future)
{
    return HandedBack::Wait(Finished(std::move(future)));
}

template <typename T>
T Awaited(HandedFuture<T> future)
{
    return test::Await(HandedBack::Await(Finished(std::move(future))));
}

TEST(HandedBackTest, AWaitGivesTheResultMadeOnTheWorker)
{
    const std::vector<std::string> names = HandedBack::Wait(Finished(Background::Run(Names)));

    EXPECT_EQ(names, Names());
}

TEST(HandedBackTest, AWaitThrowsTheErrorRaisedOnTheWorker)
{
    try {
        HandedBack::Wait(Finished(Background::Run(Fail)));
        ADD_FAILURE() << "the worker's error was not thrown";
    } catch (const IOError& error) {
        EXPECT_STREQ(error.what(), "Could not write the file '/tmp/Moon.orbalt': No space left on device");
    }
}

TEST(HandedBackTest, AnAwaitOfAFinishedFutureGivesItsResult)
{
    QCoro::Task<std::vector<std::string>> naming = HandedBack::Await(Finished(Background::Run(Names)));

    EXPECT_EQ(test::Await(std::move(naming)), Names());
}

TEST(HandedBackTest, AnAwaitOfAFinishedFutureThrowsItsError)
{
    QCoro::Task<> failing = HandedBack::Await(Finished(Background::Run(Fail)));
    try {
        test::Await(std::move(failing));
        ADD_FAILURE() << "the worker's error was not thrown";
    } catch (const IOError& error) {
        EXPECT_STREQ(error.what(), "Could not write the file '/tmp/Moon.orbalt': No space left on device");
    }
}

TEST(HandedBackTest, AResultWaitedForIsFreedElsewhereAfterItWasRead)
{
    EXPECT_EQ(TakenOverHereFreedElsewhere(Background::Run(Names), Waited<std::vector<std::string>>), Names());
}

TEST(HandedBackTest, AResultAwaitedIsFreedElsewhereAfterItWasRead)
{
    EXPECT_EQ(TakenOverHereFreedElsewhere(Background::Run(Names), Awaited<std::vector<std::string>>), Names());
}

// The file store's writes hand back how the file stands once written, by the same kind of
// future.
TEST(HandedBackTest, AWrittenFilesStampIsFreedElsewhereAfterItWasRead)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("Moon.orbalt");
    HandedFuture<FileStatusStamp> writing;
    {
        FileWriteStream stream(path);
        stream.Write("{}");
        writing = stream.Finish();
    }
    const FileStatusStamp written = TakenOverHereFreedElsewhere(std::move(writing), Waited<FileStatusStamp>);

    EXPECT_EQ(std::optional(written), FileStatusStamp::Of(path));
}

TEST(HandedBackTest, AnAwaitOfAFinishedTaskWithoutAResultShowsWhatItWrote)
{
    std::vector<std::string> written;
    QCoro::Task<> writing = HandedBack::Await(Finished(Background::Run([&written] { written = Names(); })));
    test::Await(std::move(writing));

    EXPECT_EQ(written, Names());
}

using test::TrackedError;

[[noreturn]] void FailTracked()
{
    throw TrackedError("Could not write the file '/tmp/Moon.orbalt': No space left on device");
}

// Holds the task's side of its future (its captures) until the test has done with the error.
struct Lingering {
    explicit Lingering(std::shared_ptr<std::latch> taken) : Taken(std::move(taken)) {}
    ~Lingering() { Taken->wait(); }
    std::shared_ptr<std::latch> Taken;
};

// A door through which a failed task's error comes back: a task that throws TrackedError and,
// where the door's thread alone holds its captures, lets go of them only once `taken` is
// counted down.
struct FailingDoor {
    const char* Name;
    HandedFuture<void> (*Start)(std::shared_ptr<std::latch> taken);
};

void PrintTo(const FailingDoor& door, std::ostream* out) { *out << door.Name; }

class HandedErrorTest : public testing::TestWithParam<FailingDoor> {};

// The error is freed where it is taken, after its last use there, whoever lets go last: a
// race in an error type's destructor is then the destructor's own, for the sanitizer too.
TEST_P(HandedErrorTest, IsFreedOnTheThreadThatTookIt)
{
    TrackedError::FreedOn() = std::thread::id();
    auto taken = std::make_shared<std::latch>(1);
    {
        HandedFuture<void> failed = GetParam().Start(taken);
        try {
            HandedBack::Wait(failed);
            ADD_FAILURE() << "the task's error was not thrown";
        } catch (const TrackedError& error) {
            EXPECT_STREQ(error.what(), "Could not write the file '/tmp/Moon.orbalt': No space left on device");
        }
    }
    EXPECT_EQ(TrackedError::FreedOn().load(), std::this_thread::get_id());
    taken->count_down();
    Background::WaitForDone();
}

TEST_P(HandedErrorTest, IsFreedOnTheThreadThatAwaitedIt)
{
    TrackedError::FreedOn() = std::thread::id();
    auto taken = std::make_shared<std::latch>(1);
    {
        QCoro::Task<> failing = HandedBack::Await(GetParam().Start(taken));
        EXPECT_THROW(test::Await(std::move(failing)), TrackedError);
    }
    EXPECT_EQ(TrackedError::FreedOn().load(), std::this_thread::get_id());
    taken->count_down();
    Background::WaitForDone();
}

RunSlots& TestSlots()
{
    static RunSlots runSlots(2);
    return runSlots;
}

INSTANTIATE_TEST_SUITE_P(
    , HandedErrorTest,
    testing::Values(FailingDoor{"Background",
                                [](std::shared_ptr<std::latch> taken) {
                                    // Held by the task alone: let go of only on its thread.
                                    return Background::Run(
                                        [lingering = std::make_shared<Lingering>(std::move(taken))] { FailTracked(); });
                                }},
                    FailingDoor{"RunSlot",
                                // The run's entry, which holds its work, may go on either thread.
                                [](std::shared_ptr<std::latch>) {
                                    return TestSlots().Run([] { FailTracked(); }, std::stop_token()).Ended;
                                }}),
    [](const testing::TestParamInfo<FailingDoor>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace orbalt
