// The window paints while work runs in the background. Qt shares a large fill out to its
// global thread pool and waits for it; with the background's tasks on that pool, a study's
// run held every thread of it on a one- or two-core machine, and the window froze until the
// run ended (Cancel could not even be pressed).

#include <algorithm>
#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QThreadPool>

#include "services/Mvvm/Background.h"
#include "support/HangGuard.h"
#include "support/HeldBackgroundTasks.h"

namespace orbalt::test {
namespace {

TEST(BackgroundPaintingTest, ALargeFillEndsWhileEveryBackgroundThreadIsTaken)
{
    const int held = std::max(2, QThreadPool::globalInstance()->maxThreadCount());
    QThreadPool& background = Background::Pool();
    const int threads = background.maxThreadCount();
    background.setMaxThreadCount(held);
    {
        HeldBackgroundTasks tasks(held);
        QImage image(2000, 2000, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        // Painted beside the window's thread, so that a fill waiting for a pool that never
        // frees a thread ends in the hang guard's message instead of the program's timeout.
        std::atomic<bool> painted{false};
        std::thread painter([&image, &painted] {
            QPainter painting(&image);
            painting.fillRect(image.rect(), QColor(30, 60, 90, 128));
            painting.end();
            painted = true;
        });
        WaitOrAbort([&painted] { return painted.load(); }, "a large fill of an image");
        painter.join();

        EXPECT_EQ(image.pixelColor(1000, 1000).alpha(), 255);
        EXPECT_NE(image.pixelColor(1000, 1000), QColor(Qt::white));
    }
    background.setMaxThreadCount(threads);
}

}  // namespace
}  // namespace orbalt::test
