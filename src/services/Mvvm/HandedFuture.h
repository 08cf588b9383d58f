#pragma once

// What a task hands back from another thread (Background::Run, a study's run slot, the file
// store's writes): the future of the task's end, to await or watch, and the task's outcome,
// its result or its error, which the task sets before it ends. HandedBack takes it over:
//
//     HandedFuture<EventList> merging = Background::Run(merge);
//     QCoro::Task<EventList> taking = HandedBack::Await(std::move(merging));
//
// Qt's future carries only the end: neither the result nor the error lies in Qt's state.
// Qt's state is written and freed by Qt's own code, ordered by counts inside Qt that
// ThreadSanitizer cannot see, and an error in it goes with whichever reference is dropped
// last. The outcome is kept beside it (see TaskState): the task moves its only reference to
// an error in, and the thread that takes the outcome moves it out and rethrows it, so the
// error is freed there, after every use of it; a result is freed by the last holder, ordered
// by a shared pointer's count. A race in an error's or a result's destructor then shows.
// The outcome is taken once.

#include <memory>
#include <utility>

#include <QFuture>

#include "base/TaskState.h"

namespace orbalt {

template <typename T>
class HandedFuture {
public:
    HandedFuture() = default;
    HandedFuture(QFuture<void> ended, std::shared_ptr<TaskState<T>> outcome)
        : ended_(std::move(ended)), outcome_(std::move(outcome))
    {
    }

    // The future of the task's end, to watch; it carries no error: the outcome is taken
    // through HandedBack.
    const QFuture<void>& Ended() const { return ended_; }
    bool IsFinished() const { return ended_.isFinished(); }

private:
    friend class HandedBack;

    // The outcome once the task has ended: its result, or its error thrown here.
    typename TaskState<T>::Stored Take() const { return outcome_->Take(); }

    QFuture<void> ended_;
    std::shared_ptr<TaskState<T>> outcome_;
};

}  // namespace orbalt
