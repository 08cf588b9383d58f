#pragma once

// What a task with a result hands back from another thread (Background::Run, the file store's
// writes): the future of the task's end, which carries its error if it failed, and the result
// itself, which the task puts in before it ends. HandedBack takes it over:
//
//     HandedFuture<EventList> merging = Background::Run(merge);
//     QCoro::Task<EventList> taking = HandedBack::Await(std::move(merging));
//
// The result is kept beside Qt's future rather than in Qt's result store. Qt's store is
// written and freed by Qt's own code compiled into the project, and ordered by counts inside
// Qt that ThreadSanitizer cannot see, so a race in a result's destructor, run on whichever
// thread let go of the future last, could not be told from Qt's own bookkeeping. Here the
// last holder of the result frees it through a shared pointer, whose count the sanitizer
// sees: the free is ordered after every read of the result, in the project's own code.

#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include <QFuture>

namespace orbalt {

template <typename T>
class HandedFuture {
public:
    HandedFuture() = default;
    // `result` is filled by the task before it ends `ended` without an error.
    HandedFuture(QFuture<void> ended, std::shared_ptr<const std::optional<T>> result)
        : ended_(std::move(ended)), result_(std::move(result))
    {
    }

    // The future of the task's end, to wait for or await; it throws the task's error.
    const QFuture<void>& Ended() const { return ended_; }

private:
    friend class HandedBack;

    // The result once the task has ended without an error; HandedBack reads it, ordered after
    // the task's writes.
    const T& Result() const { return result_->value(); }

    QFuture<void> ended_;
    std::shared_ptr<const std::optional<T>> result_;
};

// What a task with a result of type T hands back; a task without a result, just its end.
template <typename T>
using HandedFutureOf = std::conditional_t<std::is_void_v<T>, QFuture<void>, HandedFuture<T>>;

}  // namespace orbalt
