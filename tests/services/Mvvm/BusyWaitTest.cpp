#include <memory>

#include <gtest/gtest.h>

#include <QCoro/QCoroTask>
#include <QObject>
#include <QTest>

#include "services/Mvvm/BusyWait.h"
#include "support/Await.h"

namespace orbalt {
namespace {

// What a waiting close saw: whether its wait has ended and what it gave.
struct Outcome {
    bool Ended = false;
    bool OwnerThere = false;
};

QCoro::Task<> WaitAndRecord(QObject* owner, std::function<bool()> busy, Outcome* outcome)
{
    QCoro::Task<bool> waited = BusyWait::WhileBusy(owner, std::move(busy));
    outcome->OwnerThere = co_await std::move(waited);
    outcome->Ended = true;
}

TEST(BusyWaitTest, EndsOnlyWhenTheWorkHasEnded)
{
    QObject owner;
    bool working = true;
    Outcome outcome;
    QCoro::Task<> waiting = WaitAndRecord(&owner, [&working] { return working; }, &outcome);
    QTest::qWait(100);
    EXPECT_FALSE(outcome.Ended);
    working = false;
    test::Await(std::move(waiting));
    EXPECT_TRUE(outcome.Ended);
    EXPECT_TRUE(outcome.OwnerThere);
}

TEST(BusyWaitTest, NoWorkEndsAtOnce)
{
    QObject owner;
    Outcome outcome;
    QCoro::Task<> waiting = WaitAndRecord(&owner, [] { return false; }, &outcome);
    EXPECT_TRUE(outcome.Ended);
    EXPECT_TRUE(outcome.OwnerThere);
    test::Await(std::move(waiting));
}

// Work that never ends must not hold a close whose window went: the wait ends, says so, and
// never asks the gone owner about its work again.
TEST(BusyWaitTest, EndsWhenTheOwnerGoesAndAsksItNoMore)
{
    auto owner = std::make_unique<QObject>();
    bool gone = false;
    int askedAfterGone = 0;
    Outcome outcome;
    QCoro::Task<> waiting = WaitAndRecord(owner.get(), [&] {
        if (gone)
            ++askedAfterGone;
        return true;
    }, &outcome);
    QTest::qWait(50);
    EXPECT_FALSE(outcome.Ended);
    owner.reset();
    gone = true;
    test::Await(std::move(waiting));
    EXPECT_TRUE(outcome.Ended);
    EXPECT_FALSE(outcome.OwnerThere);
    EXPECT_EQ(askedAfterGone, 0);
}

}  // namespace
}  // namespace orbalt
