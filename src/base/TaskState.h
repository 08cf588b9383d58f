#pragma once

// How to use
// ----------
// The state a TaskPromise shares with its TaskFuture: the outcome of a task run on another
// thread, its result or its error, and whether it is there yet. Code rarely names it: it
// is made by TaskPromise::get_future, TaskFuture's Ready and Failed and TaskThread::Run.
//
// The error is handed over, not shared. The task's thread moves its only reference to the
// exception in, and the thread that takes the outcome moves it out and rethrows it: the
// exception is then freed on the taking thread, after every use of it there. A standard
// future keeps a reference in its state and hands out copies, so the exception goes with
// whichever reference is dropped last, on whichever thread, ordered by a count inside the
// standard library that ThreadSanitizer cannot see; a race in an error's destructor could not
// be told from that free. Here the only counts are the mutex and the shared pointer's, which
// it sees.

#include <chrono>
#include <condition_variable>
#include <exception>
#include <future>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>
#include <utility>
#include <variant>

namespace orbalt {

template <typename T>
class TaskState {
public:
    // What the state holds of a task with a result of type T (a task without one: a mark).
    using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

    TaskState() = default;
    TaskState(const TaskState&) = delete;
    TaskState& operator=(const TaskState&) = delete;

    // A state made by TaskThread::Run keeps the task's thread, which it joins when it goes.
    ~TaskState()
    {
        if (thread_.joinable())
            thread_.join();
    }

    void SetValue(Stored value)
    {
        {
            std::lock_guard lock(mutex_);
            ThrowIfSet();
            value_.emplace(std::move(value));
            set_ = true;
        }
        ready_.notify_all();
    }

    // `error` must be the setting thread's only reference to the exception: set it once the
    // handler that caught it has ended (see Complete).
    void SetError(std::exception_ptr&& error)
    {
        {
            std::lock_guard lock(mutex_);
            ThrowIfSet();
            error_ = std::move(error);
            set_ = true;
        }
        ready_.notify_all();
    }

    // Runs the work and sets what it returned, or the error it threw once its handler is over,
    // so that this thread holds no reference to it when the outcome is handed over.
    template <typename Work>
    void Complete(Work& work)
    {
        std::exception_ptr error;
        try {
            if constexpr (std::is_void_v<T>) {
                work();
                SetValue({});
            } else {
                SetValue(work());
            }
            return;
        } catch (...) {
            error = std::current_exception();
        }
        SetError(std::move(error));
    }

    // Waits for the outcome and takes it: the result, or the error thrown here. Once only.
    Stored Take()
    {
        std::unique_lock lock(mutex_);
        ready_.wait(lock, [this] { return set_; });
        if (taken_)
            throw std::future_error(std::future_errc::future_already_retrieved);
        taken_ = true;
        if (error_) {
            std::exception_ptr error = std::move(error_);
            lock.unlock();
            std::rethrow_exception(std::move(error));
        }
        return std::move(*value_);
    }

    void Wait() const
    {
        std::unique_lock lock(mutex_);
        ready_.wait(lock, [this] { return set_; });
    }

    template <typename Rep, typename Period>
    bool WaitFor(const std::chrono::duration<Rep, Period>& timeout) const
    {
        std::unique_lock lock(mutex_);
        return ready_.wait_for(lock, timeout, [this] { return set_; });
    }

    // The thread that runs the task, joined when the state goes (TaskThread::Run). The thread
    // must not hold the state itself.
    void KeepThread(std::thread thread) { thread_ = std::move(thread); }

private:
    void ThrowIfSet() const
    {
        if (set_)
            throw std::future_error(std::future_errc::promise_already_satisfied);
    }

    mutable std::mutex mutex_;
    mutable std::condition_variable ready_;
    std::optional<Stored> value_;
    std::exception_ptr error_;
    bool set_ = false;
    bool taken_ = false;
    std::thread thread_;
};

}  // namespace orbalt
