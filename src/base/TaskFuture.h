#pragma once

// How to use
// ----------
// The future of a task run on another thread, read as a standard future is:
//
//     TaskFuture<std::vector<Event>> search = generator.GetAsync(bodies, progress, token);
//     std::vector<Event> events = search.get();   // waits; rethrows the search's error
//
// Unlike a standard future, it holds the task's error alone once the task has ended, and get
// moves it out before it rethrows it, so the error is freed on the thread that took it (see
// TaskState). A future is taken once: get leaves it without a state, as the standard one.

#include <chrono>
#include <exception>
#include <future>
#include <memory>
#include <utility>

#include "base/TaskState.h"

namespace orbalt {

template <typename T>
class TaskFuture {
public:
    TaskFuture() = default;
    explicit TaskFuture(std::shared_ptr<TaskState<T>> state) : state_(std::move(state)) {}
    TaskFuture(TaskFuture&&) noexcept = default;
    TaskFuture& operator=(TaskFuture&&) noexcept = default;
    TaskFuture(const TaskFuture&) = delete;
    TaskFuture& operator=(const TaskFuture&) = delete;

    // A future that has its result already (a search with nothing to search).
    static TaskFuture Ready(typename TaskState<T>::Stored value = {})
    {
        auto state = std::make_shared<TaskState<T>>();
        state->SetValue(std::move(value));
        return TaskFuture(std::move(state));
    }

    // A future that has failed already with `error` (a search refused before it starts).
    static TaskFuture Failed(std::exception_ptr error)
    {
        auto state = std::make_shared<TaskState<T>>();
        state->SetError(std::move(error));
        return TaskFuture(std::move(state));
    }

    bool valid() const noexcept { return state_ != nullptr; }

    // Waits for the task, then gives its result or throws its error.
    T get()
    {
        std::shared_ptr<TaskState<T>> state = std::move(state_);
        if (!state)
            throw std::future_error(std::future_errc::no_state);
        if constexpr (std::is_void_v<T>)
            state->Take();
        else
            return state->Take();
    }

    void wait() const { State().Wait(); }

    template <typename Rep, typename Period>
    std::future_status wait_for(const std::chrono::duration<Rep, Period>& timeout) const
    {
        return State().WaitFor(timeout) ? std::future_status::ready : std::future_status::timeout;
    }

private:
    const TaskState<T>& State() const
    {
        if (!state_)
            throw std::future_error(std::future_errc::no_state);
        return *state_;
    }

    std::shared_ptr<TaskState<T>> state_;
};

}  // namespace orbalt
