/*
 * Hands out one turn at a time: a free queue gives it at once, otherwise the caller waits on a
 * promise that an earlier turn's destructor finishes.
 */
#include "services/Mvvm/TurnQueue.h"

#include <QCoro/QCoroFuture>
#include <QFuture>

namespace orbalt {

TurnQueue::Turn::~Turn()
{
    if (queue_ != nullptr)
        queue_->Pass();
}

QCoro::Task<TurnQueue::Turn> TurnQueue::WaitAsync()
{
    if (!busy_) {
        busy_ = true;
        co_return Turn(this);
    }
    auto given = std::make_shared<QPromise<void>>();
    given->start();
    waiting_.push_back(given);
    QFuture<void> turn = given->future();
    co_await turn;
    // Pass handed the turn over without freeing it in between.
    co_return Turn(this);
}

void TurnQueue::Pass()
{
    // busy_ stays true while someone waits, so a newcomer cannot overtake them.
    if (waiting_.empty()) {
        busy_ = false;
        return;
    }
    const std::shared_ptr<QPromise<void>> next = waiting_.front();
    waiting_.pop_front();
    next->finish();
}

}  // namespace orbalt
