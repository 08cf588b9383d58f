// What a worker hands back through a future reaches the thread that waits for it: the result,
// the error with its type and message, and what a task without a result wrote. The futures
// here are finished before they are awaited, the case that passes through no event; under
// ThreadSanitizer a read that is not ordered after the worker's writes fails the test.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QCoro/QCoroTask>
#include <QFuture>
#include <QThread>

#include "base/Errors.h"
#include "services/Mvvm/Background.h"
#include "services/Mvvm/HandedBack.h"
#include "support/Await.h"

namespace orbalt {
namespace {

// Waits without taking part in the hand-over: Qt's own state, read the way a co_await of a
// finished future reads it.
template <typename T>
QFuture<T> Finished(QFuture<T> future)
{
    while (!future.isFinished())
        QThread::yieldCurrentThread();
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

TEST(HandedBackTest, AnAwaitOfAFinishedTaskWithoutAResultShowsWhatItWrote)
{
    std::vector<std::string> written;
    QCoro::Task<> writing = HandedBack::Await(Finished(Background::Run([&written] { written = Names(); })));
    test::Await(std::move(writing));

    EXPECT_EQ(written, Names());
}

}  // namespace
}  // namespace orbalt
