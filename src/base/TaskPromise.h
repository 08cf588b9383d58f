#pragma once

// How to use
// ----------
// The task's end of a TaskFuture, written as a standard promise is:
//
//     TaskPromise<std::vector<Event>> result;
//     TaskFuture<std::vector<Event>> future = result.get_future();
//     ... on the task's thread ...
//     std::exception_ptr error;
//     try {
//         result.set_value(Search());
//         return;
//     } catch (...) {
//         error = std::current_exception();
//     }
//     result.set_exception(std::move(error));   // once the handler is over
//
// The error is handed over to whoever takes the future (see TaskState): set it with this
// thread's only reference, after the handler that caught it has ended, or let Complete run
// the work. A promise that goes unset fails its future with a broken promise, as the
// standard one.

#include <exception>
#include <future>
#include <memory>
#include <utility>

#include "base/TaskFuture.h"
#include "base/TaskState.h"

namespace orbalt {

template <typename T>
class TaskPromise {
public:
    TaskPromise() : state_(std::make_shared<TaskState<T>>()) {}
    TaskPromise(TaskPromise&&) noexcept = default;
    TaskPromise& operator=(TaskPromise&&) noexcept = default;
    TaskPromise(const TaskPromise&) = delete;
    TaskPromise& operator=(const TaskPromise&) = delete;

    ~TaskPromise()
    {
        if (state_ && !set_)
            state_->SetError(std::make_exception_ptr(std::future_error(std::future_errc::broken_promise)));
    }

    TaskFuture<T> get_future()
    {
        if (futureTaken_)
            throw std::future_error(std::future_errc::future_already_retrieved);
        futureTaken_ = true;
        return TaskFuture<T>(state_);
    }

    template <typename... Value>
    void set_value(Value&&... value)
    {
        state_->SetValue(typename TaskState<T>::Stored(std::forward<Value>(value)...));
        set_ = true;
    }

    void set_exception(std::exception_ptr&& error)
    {
        state_->SetError(std::move(error));
        set_ = true;
    }

    // Runs the work and sets its outcome (see TaskState::Complete).
    template <typename Work>
    void Complete(Work& work)
    {
        set_ = true;
        state_->Complete(work);
    }

private:
    std::shared_ptr<TaskState<T>> state_;
    bool set_ = false;
    bool futureTaken_ = false;
};

}  // namespace orbalt
