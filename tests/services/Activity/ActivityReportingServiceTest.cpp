#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "services/Activity/ActivityReportingService.h"
#include "support/ErrorSinkRecorder.h"

namespace orbalt {
namespace {

// A clock the test moves by hand: the service's 1.5 s waits end when the test says so.
class FakeDelays {
public:
    ActivityReportingService::DelayFunction Function()
    {
        return [this](std::chrono::milliseconds delay, std::function<void()> work) {
            EXPECT_EQ(delay, std::chrono::milliseconds(1500));
            pending_.push_back(std::move(work));
        };
    }

    // Ends the oldest wait that is still running.
    void ElapseNext()
    {
        ASSERT_FALSE(pending_.empty());
        std::function<void()> work = std::move(pending_.front());
        pending_.erase(pending_.begin());
        work();
        test::ProcessEvents();
    }

    std::size_t Pending() const { return pending_.size(); }

private:
    std::vector<std::function<void()>> pending_;
};

class ActivityReportingServiceTest : public testing::Test {
protected:
    FakeDelays delays_;
    ActivityReportingService service_{delays_.Function()};
};

TEST_F(ActivityReportingServiceTest, StartsReadyAndIdle)
{
    EXPECT_EQ(service_.ActivityText(), "Ready");
    EXPECT_TRUE(service_.IsIdle());
}

TEST_F(ActivityReportingServiceTest, NotificationsArePostedNeverRaisedInsideTheCall)
{
    QSignalSpy text(&service_, &IActivityReportingService::ActivityTextChanged);
    QSignalSpy idle(&service_, &IActivityReportingService::IsIdleChanged);

    service_.ActivityUnderway("Saving Workspace");
    EXPECT_EQ(service_.ActivityText(), "Saving Workspace");
    EXPECT_EQ(text.count(), 0);
    test::ProcessEvents();

    EXPECT_EQ(text.count(), 1);
    EXPECT_EQ(idle.count(), 1);
    EXPECT_FALSE(service_.IsIdle());
}

TEST_F(ActivityReportingServiceTest, ACompletionTextReturnsToReadyAfterItsWait)
{
    service_.ActivityUnderway("Saving Workspace");
    service_.SetIdleState("Save Complete");
    test::ProcessEvents();
    EXPECT_EQ(service_.ActivityText(), "Save Complete");
    EXPECT_TRUE(service_.IsIdle());

    QSignalSpy text(&service_, &IActivityReportingService::ActivityTextChanged);
    delays_.ElapseNext();

    EXPECT_EQ(service_.ActivityText(), "Ready");
    EXPECT_EQ(text.count(), 1);
}

TEST_F(ActivityReportingServiceTest, ABusyTextThatCameInMeanwhileStays)
{
    service_.SetIdleState("Load Complete");
    service_.ActivityUnderway("Exporting Timeline");

    delays_.ElapseNext();

    EXPECT_EQ(service_.ActivityText(), "Exporting Timeline");
    EXPECT_FALSE(service_.IsIdle());
}

TEST_F(ActivityReportingServiceTest, ATransientTextReplacedByAnotherIsResetByTheSecondWaitOnly)
{
    service_.TransientMessage("Study Created");
    service_.TransientMessage("Study Copied");

    delays_.ElapseNext();
    EXPECT_EQ(service_.ActivityText(), "Study Copied");
    delays_.ElapseNext();
    EXPECT_EQ(service_.ActivityText(), "Ready");
}

TEST_F(ActivityReportingServiceTest, ATransientTextWhileBusyLeavesTheIdleFlagAlone)
{
    service_.ActivityUnderway("Exporting Timeline");
    service_.TransientMessage("Events Copied");

    delays_.ElapseNext();

    EXPECT_EQ(service_.ActivityText(), "Ready");
    EXPECT_FALSE(service_.IsIdle());
}

TEST_F(ActivityReportingServiceTest, SettingTheCurrentValuesRaisesNothing)
{
    QSignalSpy text(&service_, &IActivityReportingService::ActivityTextChanged);
    QSignalSpy idle(&service_, &IActivityReportingService::IsIdleChanged);

    service_.SetActivityText("Ready");
    service_.SetIsIdle(true);
    test::ProcessEvents();

    EXPECT_EQ(text.count(), 0);
    EXPECT_EQ(idle.count(), 0);
}

TEST_F(ActivityReportingServiceTest, ReportsFromAWorkerThreadAreNotifiedOnTheUiThread)
{
    QSignalSpy text(&service_, &IActivityReportingService::ActivityTextChanged);

    std::thread worker([this] { service_.TransientMessage("Generation Started"); });
    worker.join();
    test::ProcessEvents();

    EXPECT_EQ(text.count(), 1);
    EXPECT_EQ(service_.ActivityText(), "Generation Started");
}

TEST(ActivityReportingServiceTimerTest, TheRealTimerPutsReadyBack)
{
    ActivityReportingService service;
    service.TransientMessage("Layout Saved");
    QSignalSpy text(&service, &IActivityReportingService::ActivityTextChanged);

    // The posted notification of the message, then the reset (a hang guard, not a timing test).
    while (service.ActivityText() != "Ready")
        ASSERT_TRUE(text.wait(10000));
}

}  // namespace
}  // namespace orbalt
