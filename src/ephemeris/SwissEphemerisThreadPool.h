#pragma once

#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <type_traits>

#include "base/Errors.h"

namespace orbalt {

// The worker threads on which all ephemeris work of the searches runs. The library keeps
// its state per thread, so each worker applies the data path when it starts and closes
// and reopens the library after every work item: nothing one run did to the library (a
// topocentric observer, say) reaches the next. A search queues its whole run as one item;
// different studies run side by side on different workers.
class SwissEphemerisThreadPool {
public:
    // Starts `workerCount` workers (default: min(processor count, 8); below 1 means 1).
    // The returned future completes once every worker has applied the data path.
    static std::future<void> InitializeAsync(std::optional<int> workerCount = std::nullopt);
    static bool IsInitialized();
    static int WorkerCount();

    // Queues `work`; the future carries its result, its error, or an OperationCanceledError
    // when the token fired before the work started. A token that has already fired queues
    // nothing.
    template <typename Work>
    static std::future<std::invoke_result_t<Work>> RunAsync(Work work, std::stop_token token = {});

    // Stops the workers once the item each is running has finished, cancels what is still
    // queued (and whatever is queued from now on) and joins the threads. The pool can then
    // be started again.
    static void Shutdown();

    // "SwissEphemeris-Worker-<index>" on a worker thread, empty elsewhere.
    static const std::string& CurrentWorkerName();

    struct WorkItem {
        std::function<void()> Work;                       // runs the work and completes the future
        std::function<void(std::exception_ptr)> Fail;     // completes the future with an error
        std::stop_token Token;
    };

private:
    static void EnsureInitialized();
    static void Enqueue(std::unique_ptr<WorkItem> item);
};

template <typename Work>
std::future<std::invoke_result_t<Work>> SwissEphemerisThreadPool::RunAsync(Work work, std::stop_token token)
{
    using Result = std::invoke_result_t<Work>;
    EnsureInitialized();
    auto promise = std::make_shared<std::promise<Result>>();
    std::future<Result> future = promise->get_future();
    if (token.stop_requested()) {
        promise->set_exception(std::make_exception_ptr(OperationCanceledError()));
        return future;
    }
    auto item = std::make_unique<WorkItem>();
    item->Token = token;
    item->Work = [promise, work = std::move(work)]() mutable {
        if constexpr (std::is_void_v<Result>) {
            work();
            promise->set_value();
        } else {
            promise->set_value(work());
        }
    };
    item->Fail = [promise](std::exception_ptr error) { promise->set_exception(error); };
    Enqueue(std::move(item));
    return future;
}

}  // namespace orbalt
