/*
 * Posts work to the UI thread and checks that it is queued, ordered and tied to its context. The
 * test thread is the UI thread, so posted work waits until the test processes events itself.
 */
#include <atomic>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>

#include "services/Mvvm/UiThread.h"
#include "support/ErrorSinkRecorder.h"

namespace orbalt {
namespace {

TEST(UiThreadTest, APostRunsLaterNeverInsideTheCall)
{
    bool ran = false;

    UiThread::Post([&] { ran = true; });
    EXPECT_FALSE(ran);
    test::ProcessEvents();

    EXPECT_TRUE(ran);
}

TEST(UiThreadTest, WorkPostedFromAWorkerRunsOnTheUiThreadInOrder)
{
    QList<int> order;
    QThread* uiThread = QCoreApplication::instance()->thread();
    std::atomic<bool> allOnUiThread = true;

    std::thread worker([&] {
        EXPECT_FALSE(UiThread::IsCurrent());
        for (int index = 0; index < 5; ++index)
            UiThread::Post([&, index] {
                // The index is captured by value because this runs after the loop has ended.
                allOnUiThread = allOnUiThread && QThread::currentThread() == uiThread;
                order.append(index);
            });
    });
    // Joining first ensures that all five posts are queued before the events are processed.
    worker.join();
    test::ProcessEvents();

    EXPECT_TRUE(UiThread::IsCurrent());
    EXPECT_TRUE(allOnUiThread);
    EXPECT_EQ(order, (QList<int>{0, 1, 2, 3, 4}));
}

TEST(UiThreadTest, WorkForADestroyedContextIsDropped)
{
    bool ran = false;
    auto context = std::make_unique<QObject>();

    UiThread::Post(context.get(), [&] { ran = true; });
    // The context dies between the post and its turn, which drops the queued work.
    context.reset();
    test::ProcessEvents();

    EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace orbalt
