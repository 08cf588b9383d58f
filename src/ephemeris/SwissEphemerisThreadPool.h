#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <type_traits>

#include "base/Errors.h"
#include "base/TaskFuture.h"
#include "base/TaskPromise.h"

namespace orbalt {

// The worker threads on which all ephemeris work of the searches runs. The library keeps
// its state per thread, so each worker applies the data path when it starts and closes
// and reopens the library after every work item: nothing one run did to the library (a
// topocentric observer, say) reaches the next. A short search queues its whole run as one
// item; a long one splits its window into several items, which run side by side.
//
// Every item belongs to a lane, and the workers take the items of the lanes in turn: the
// items of one split search share a lane, so a search queued after it starts as soon as a
// worker is free instead of waiting behind all its pieces.
//
// An item whose token fires while it waits leaves the queue at once and is completed as
// cancelled by the pool's own completion thread: a cancelled search never waits for a
// worker to come free behind the items of other searches.
class SwissEphemerisThreadPool {
public:
    // Starts `workerCount` workers (default: min(processor count, 8); below 1 means 1).
    // The returned future completes once every worker has applied the data path.
    static std::future<void> InitializeAsync(std::optional<int> workerCount = std::nullopt);
    static bool IsInitialized();
    static int WorkerCount();

    // Queues `work`; the future carries its result, its error, or an OperationCanceledError
    // when the token fired before the work started. A token that has already fired queues
    // nothing. The error is handed to the future whole (see TaskState).
    // The item has a lane of its own.
    template <typename Work>
    static TaskFuture<std::invoke_result_t<Work>> RunAsync(Work work, std::stop_token token = {});

    // A lane not used before, for the items of one run.
    static std::uint64_t NewLane();
    // Queues `work` on the lane, with RunAsync's contract.
    template <typename Work>
    static TaskFuture<std::invoke_result_t<Work>> Submit(std::uint64_t lane, Work work, std::stop_token token = {});
    // Queues `work` on the lane; `done` is called exactly once, on the worker after the work
    // and the library's reset, with no error when the work returned, else with its error
    // or the OperationCanceledError of an item whose token fired before it started (then on
    // the pool's completion thread, or on the calling thread when the token had fired
    // before the call) or that the pool's shutdown abandoned (then possibly on the calling
    // thread). `done` must not throw. It is given the only reference to the error: it hands
    // it on moved, so that the error is freed by whoever takes it (see TaskState).
    static void Post(std::uint64_t lane, std::function<void()> work, std::function<void(std::exception_ptr)> done,
                     std::stop_token token = {});

    // Stops the workers once the item each is running has finished, cancels what is still
    // queued (and whatever is queued from now on) and joins the threads. The pool can then
    // be started again.
    static void Shutdown();

    // Called on the queueing thread when a queueing call finds the pool not started and begins
    // to wait for the start (up to 30 s): lets a caller, a test above all, start the pool only
    // once such a call is waiting. An empty function removes it.
    static void SetStartWaitObserver(std::function<void()> observer);

    // "SwissEphemeris-Worker-<index>" on a worker thread, empty elsewhere.
    static const std::string& CurrentWorkerName();

    struct WorkItem {
        std::function<void()> Work;                       // runs the work
        std::function<void(std::exception_ptr)> Done;     // completes the item, with or without an error
        std::stop_token Token;
        std::uint64_t Lane = 0;
    };

private:
    static void EnsureInitialized();
    static void Enqueue(std::unique_ptr<WorkItem> item);
};

template <typename Work>
TaskFuture<std::invoke_result_t<Work>> SwissEphemerisThreadPool::RunAsync(Work work, std::stop_token token)
{
    return Submit(NewLane(), std::move(work), std::move(token));
}

template <typename Work>
TaskFuture<std::invoke_result_t<Work>> SwissEphemerisThreadPool::Submit(std::uint64_t lane, Work work,
                                                                        std::stop_token token)
{
    using Result = std::invoke_result_t<Work>;
    EnsureInitialized();
    auto promise = std::make_shared<TaskPromise<Result>>();
    TaskFuture<Result> future = promise->get_future();
    if (token.stop_requested()) {
        promise->set_exception(std::make_exception_ptr(OperationCanceledError()));
        return future;
    }
    // The result waits in `value` until the library has been reset: whoever waits on the
    // future sees the worker ready for the next item.
    auto value = std::make_shared<std::optional<std::conditional_t<std::is_void_v<Result>, bool, Result>>>();
    Post(
        lane,
        [value, work = std::move(work)]() mutable {
            if constexpr (std::is_void_v<Result>) {
                work();
                value->emplace(true);
            } else {
                value->emplace(work());
            }
        },
        [promise, value](std::exception_ptr error) {
            if (error) {
                promise->set_exception(std::move(error));
            } else if constexpr (std::is_void_v<Result>) {
                promise->set_value();
            } else {
                promise->set_value(std::move(**value));
            }
        },
        std::move(token));
    return future;
}

}  // namespace orbalt
