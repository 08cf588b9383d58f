// Long runs take slots of their own, as many at once as there are slots; one more waits its
// turn, says so, and a cancel ends it at once, while the runs before it still hold every slot.

#include <atomic>
#include <memory>
#include <ostream>
#include <stop_token>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QThreadPool>

#include "base/Errors.h"
#include "services/Mvvm/Background.h"
#include "services/Mvvm/HandedBack.h"
#include "services/Mvvm/RunSlots.h"
#include "support/HeldRuns.h"

namespace orbalt {
namespace {

struct SlotCase {
    const char* Name;
    int Slots;
};

void PrintTo(const SlotCase& c, std::ostream* out) { *out << c.Name; }

class RunSlotsTest : public testing::TestWithParam<SlotCase> {
protected:
    // Fills every slot with a held run.
    void HoldEverySlot()
    {
        for (int index = 0; index < GetParam().Slots; ++index) {
            RunSlots::Ticket ticket = slots_.Run([this] { held_.Hold(); }, std::stop_token());
            EXPECT_FALSE(ticket.Waiting) << "run " << index;
            running_.push_back(ticket.Ended);
        }
        held_.UntilHeld(GetParam().Slots);
    }

    // Declared first, so that the slots (which join their threads) go after the runs are let go.
    RunSlots slots_{GetParam().Slots};
    test::HeldRuns held_;
    std::vector<HandedFuture<void>> running_;
};

TEST_P(RunSlotsTest, ARunBeyondTheSlotsWaitsAndACancelEndsItAtOnce)
{
    HoldEverySlot();
    std::stop_source stop;
    std::atomic<bool> ran{false};
    std::atomic<bool> started{false};
    RunSlots::Ticket extra = slots_.Run([&ran] { ran = true; }, stop.get_token(), [&started] { started = true; });

    EXPECT_TRUE(extra.Waiting);
    stop.request_stop();

    // Ended by the cancel itself, while every slot is still held.
    ASSERT_TRUE(extra.Ended.IsFinished());
    EXPECT_THROW(HandedBack::Wait(extra.Ended), OperationCanceledError);
    EXPECT_EQ(held_.Entered(), GetParam().Slots);
    for (const HandedFuture<void>& run : running_)
        EXPECT_FALSE(run.IsFinished());
    held_.LetGo();
    for (HandedFuture<void>& run : running_)
        HandedBack::Wait(run);
    EXPECT_FALSE(ran);
    EXPECT_FALSE(started);
}

TEST_P(RunSlotsTest, AWaitingRunStartsWhenASlotIsFreed)
{
    test::HeldRuns first;
    RunSlots::Ticket leaving = slots_.Run([&first] { first.Hold(); }, std::stop_token());
    for (int index = 1; index < GetParam().Slots; ++index)
        running_.push_back(slots_.Run([this] { held_.Hold(); }, std::stop_token()).Ended);
    first.UntilHeld(1);
    held_.UntilHeld(GetParam().Slots - 1);
    std::atomic<bool> started{false};
    test::HeldRuns next;
    RunSlots::Ticket waiting = slots_.Run([&next] { next.Hold(); }, std::stop_token(), [&started] { started = true; });
    ASSERT_TRUE(waiting.Waiting);

    first.LetGo();
    HandedBack::Wait(leaving.Ended);
    next.UntilHeld(1);

    EXPECT_TRUE(started);
    next.LetGo();
    HandedBack::Wait(waiting.Ended);
}

TEST_P(RunSlotsTest, ShortWorkEndsWhileEverySlotIsHeld)
{
    QThreadPool& background = Background::Pool();
    const int threads = background.maxThreadCount();
    // As few threads for short work as there are run slots: a run held there would leave none.
    background.setMaxThreadCount(GetParam().Slots);
    HoldEverySlot();

    auto answer = [] { return 42; };
    EXPECT_EQ(HandedBack::Wait(Background::Run(answer)), 42);

    held_.LetGo();
    background.setMaxThreadCount(threads);
}

TEST_P(RunSlotsTest, AnErrorOfTheWorkEndsItsRun)
{
    RunSlots::Ticket failing = slots_.Run([] { throw IOError("The ephemeris file is missing."); }, std::stop_token());

    EXPECT_THROW(HandedBack::Wait(failing.Ended), IOError);
}

INSTANTIATE_TEST_SUITE_P(Slots, RunSlotsTest, testing::Values(SlotCase{"One", 1}, SlotCase{"Two", 2}, SlotCase{"Four", 4}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace orbalt
