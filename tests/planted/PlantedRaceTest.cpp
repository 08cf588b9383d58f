// Planted faults, built only with ORBALT_PLANT_FAULTS=ON: under ThreadSanitizer each test
// must fail with the sanitizer's report of the race it plants. A silent run means a race in
// the project's code would go unseen there too.

#include <chrono>
#include <functional>
#include <thread>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMetaObject>

#include "services/Mvvm/Background.h"
#include "services/Mvvm/HandedBack.h"
#include "services/Mvvm/UiThread.h"

namespace orbalt {
namespace {

// How a task hands a function to the UI thread.
struct PostCase {
    const char* Name;
    std::function<void(std::function<void()>)> Post;
};

void PrintTo(const PostCase& postCase, std::ostream* out)
{
    *out << postCase.Name;
}

class PlantedPostRaceTest : public testing::TestWithParam<PostCase> {};

// The task writes the member after it has posted the function that changes it, and the
// function runs long after that write: nothing orders the two, whatever the task hands over
// when it ends.
TEST_P(PlantedPostRaceTest, AWriteAfterThePostRacesWithThePostedFunction)
{
    int member = 0;
    bool ran = false;
    const auto post = GetParam().Post;
    auto task = [&member, &ran, post] {
        post([&member, &ran] {
            member += 1;
            ran = true;
        });
        member = 5;
    };
    HandedFuture<void> ended = Background::Run(task);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const QDeadlineTimer deadline(std::chrono::seconds(10));
    while (!ran && !deadline.hasExpired())
        QCoreApplication::processEvents();
    HandedBack::Wait(ended);
    EXPECT_TRUE(ran);
}

INSTANTIATE_TEST_SUITE_P(, PlantedPostRaceTest,
                         testing::Values(PostCase{"UiThreadPost", [](std::function<void()> work) { UiThread::Post(std::move(work)); }},
                                         PostCase{"InvokeMethod",
                                                  [](std::function<void()> work) {
                                                      QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(work),
                                                                                Qt::QueuedConnection);
                                                  }}),
                         [](const testing::TestParamInfo<PostCase>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace orbalt
