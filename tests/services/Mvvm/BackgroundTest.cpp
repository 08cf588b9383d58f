// Work handed to the background runs on the program's own pool and leaves Qt's global pool to
// Qt: the window's painting shares its large fills out to the global pool and waits for them,
// so a long task held there (a study's run) froze the window until it ended whenever the
// machine had no more cores than tasks running.

#include <algorithm>

#include <gtest/gtest.h>

#include <QThreadPool>

#include "services/Mvvm/Background.h"
#include "support/HeldBackgroundTasks.h"

namespace orbalt {
namespace {

TEST(BackgroundTest, TasksRunningInTheBackgroundHoldNoThreadOfQtsGlobalPool)
{
    QThreadPool* global = QThreadPool::globalInstance();
    const int held = std::max(2, global->maxThreadCount());
    QThreadPool& background = Background::Pool();
    const int threads = background.maxThreadCount();
    background.setMaxThreadCount(held);
    {
        test::HeldBackgroundTasks tasks(held);

        // Every thread of Qt's pool is free for what Qt shares out to it.
        EXPECT_EQ(global->activeThreadCount(), 0);
    }
    background.setMaxThreadCount(threads);
}

}  // namespace
}  // namespace orbalt
