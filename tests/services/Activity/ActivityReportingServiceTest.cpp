/*
 * Checks the activity text and idle flag of the reporting service and when their change signals
 * arrive. The values change inside the call while the signals wait for the event loop, so tests
 * read values directly but run test::ProcessEvents before counting signals. In the fixtures a
 * delay function queues the callbacks instead of timing them, and ElapseNext runs them oldest
 * first, so the return to "Ready" happens on demand; one test uses the real timer. The cases at
 * the end cover ShowWait, where an empty text ends the wait.
 */
#include <chrono>
#include <functional>
#include <ostream>
#include <string>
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
    // The returned function holds a pointer to this object, so the object must stay in place and
    // outlive the service that calls it. Each request also checks the length of the wait.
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
        // Taken out of the list before it runs, because the work may ask for another wait, and
        // that would change the vector while it is in use.
        std::function<void()> work = std::move(pending_.front());
        pending_.erase(pending_.begin());
        work();
        // Delivers the notifications the work has posted, so that a caller can count signals
        // straight away.
        test::ProcessEvents();
    }

    std::size_t Pending() const { return pending_.size(); }

private:
    std::vector<std::function<void()>> pending_;
};

class ActivityReportingServiceTest : public testing::Test {
protected:
    // Must be declared before the service: its Function() is called to initialise the service, and
    // members are destroyed in reverse order, so the service goes first.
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

    // Created after the earlier notifications were delivered, so it counts only the one from the
    // reset.
    QSignalSpy text(&service_, &IActivityReportingService::ActivityTextChanged);
    delays_.ElapseNext();

    EXPECT_EQ(service_.ActivityText(), "Ready");
    EXPECT_EQ(text.count(), 1);
}

TEST_F(ActivityReportingServiceTest, ABusyTextThatCameInMeanwhileStays)
{
    service_.SetIdleState("Load Complete");
    service_.ActivityUnderway("Exporting Timeline");

    // The wait belongs to "Load Complete", which is no longer shown, so its end changes nothing.
    delays_.ElapseNext();

    EXPECT_EQ(service_.ActivityText(), "Exporting Timeline");
    EXPECT_FALSE(service_.IsIdle());
}

TEST_F(ActivityReportingServiceTest, ATransientTextReplacedByAnotherIsResetByTheSecondWaitOnly)
{
    // Two waits are now queued. The first ends while "Study Copied" is shown, which is not its
    // text, so it leaves it; the second finds its own text and puts "Ready" back.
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

    // The reset changes the text only: "Ready" appears while the service is still busy, as the
    // transient message never touched the flag.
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
    // The worker adds to the fake's list without a lock; the join orders that before anything this
    // thread reads.
    worker.join();
    test::ProcessEvents();

    EXPECT_EQ(text.count(), 1);
    EXPECT_EQ(service_.ActivityText(), "Generation Started");
}

TEST(ActivityReportingServiceTimerTest, TheRealTimerPutsReadyBack)
{
    ActivityReportingService service;
    service.TransientMessage("Layout Saved");
    // Still in time for the message's own notification, which cannot arrive until the event loop
    // runs in wait().
    QSignalSpy text(&service, &IActivityReportingService::ActivityTextChanged);

    // The posted notification of the message, then the reset (a hang guard, not a timing test).
    while (service.ActivityText() != "Ready")
        ASSERT_TRUE(text.wait(10000));
}

}  // namespace
}  // namespace orbalt

namespace orbalt {
namespace {

// What the status bar showed when a wait began, and whether another text came during it.
struct WaitShownCase {
    const char* Name;
    std::function<void(ActivityReportingService&)> Before;
    // Runs between the start and the end of the wait, to stand for a report that comes in
    // meanwhile.
    std::function<void(ActivityReportingService&)> During;
    const char* AfterText;
    bool AfterIdle;
};

void PrintTo(const WaitShownCase& c, std::ostream* out) { *out << c.Name; }

class ActivityReportingServiceWait : public testing::TestWithParam<WaitShownCase> {
protected:
    FakeDelays delays_;
    ActivityReportingService service_{delays_.Function()};
};

// A wait shows what it waits for, busy, and once it ends the status bar shows what it showed
// before (the program is ready again after a completion text), unless a newer text came.
TEST_P(ActivityReportingServiceWait, ShowsTheWaitAndThenWhatCameBefore)
{
    const WaitShownCase& c = GetParam();
    c.Before(service_);
    const QString waiting = QStringLiteral("Waiting for \u201CLocations.json\u201D");

    service_.ShowWait(waiting);
    EXPECT_EQ(service_.ActivityText(), waiting);
    EXPECT_FALSE(service_.IsIdle());
    c.During(service_);
    // The empty text ends the wait. The values are read directly, so no events need to be
    // processed.
    service_.ShowWait(QString());

    EXPECT_EQ(service_.ActivityText(), QString::fromUtf8(c.AfterText));
    EXPECT_EQ(service_.IsIdle(), c.AfterIdle);
}

// "Save Complete" is not brought back after a wait: the end of the wait itself gives "Ready", as
// no queued delay is run here. When the same text arrives during the wait it is the newer one, so
// it stays and the service is idle.
INSTANTIATE_TEST_SUITE_P(
    Cases, ActivityReportingServiceWait,
    testing::Values(
        WaitShownCase{"WhileReady", [](ActivityReportingService&) {}, [](ActivityReportingService&) {}, "Ready", true},
        WaitShownCase{"DuringABusyText", [](ActivityReportingService& s) { s.ActivityUnderway("Saving Workspace"); },
                      [](ActivityReportingService&) {}, "Saving Workspace", false},
        WaitShownCase{"AfterACompletionText", [](ActivityReportingService& s) { s.SetIdleState("Save Complete"); },
                      [](ActivityReportingService&) {}, "Ready", true},
        WaitShownCase{"WithANewerTextDuringIt", [](ActivityReportingService& s) { s.ActivityUnderway("Saving Workspace"); },
                      [](ActivityReportingService& s) { s.SetIdleState("Save Complete"); }, "Save Complete", true}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace orbalt
