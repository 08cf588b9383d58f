#pragma once

// How to use
// ----------
// Runs a function on a worker thread of the program's own pool and gives its result as a
// HandedFuture (a task without a result: the QFuture of its end), which a coroutine takes
// over through HandedBack without blocking the UI thread:
//
//     auto merge = [sources] { return Merge(sources); };
//     QCoro::Task<std::vector<Event>> merging = HandedBack::Await(Background::Run(merge));
//     std::vector<Event> merged = co_await std::move(merging);
//
// Name the lambda and the task before the co_await, as above: GCC 12 destroys a temporary
// written inside a co_await expression twice (a crash when its captures own memory).
//
// The pool is for short work (a file's read, a merge, a document's text, a compile): a study's
// run never takes a thread of it (it runs in a slot of RunSlots), so short work never waits
// behind one. Nor is it Qt's global pool: Qt's painting shares a large fill out to the global
// pool and waits for it, so a long task held there would freeze the window until it ended.
//
// An error thrown by the function is rethrown, with its own type, where the future is awaited
// (QtConcurrent::run would wrap it into QUnhandledException). The function must not touch view
// models or anything else that belongs to the UI thread: capture its inputs by value.

#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include <QCoro/QCoroFuture>
#include <QFuture>
#include <QPromise>
#include <QThreadPool>

#include "services/Mvvm/HandedFuture.h"
#include "services/Mvvm/ThreadHandOff.h"

namespace orbalt {

class Background {
public:
    Background() = delete;

    template <typename Function, typename Result = std::invoke_result_t<std::decay_t<Function>&>>
    static HandedFutureOf<Result> Run(Function&& function)
    {
        auto promise = std::make_shared<QPromise<void>>();
        promise->start();
        if constexpr (std::is_void_v<Result>) {
            Start(promise, [function = std::decay_t<Function>(std::forward<Function>(function))]() mutable {
                function();
            });
            return promise->future();
        } else {
            auto result = std::make_shared<std::optional<Result>>();
            HandedFuture<Result> future(promise->future(), result);
            Start(promise,
                  [result, function = std::decay_t<Function>(std::forward<Function>(function))]() mutable {
                      result->emplace(function());
                  });
            return future;
        }
    }

    // The pool the functions run on, as many threads as the machine has cores.
    static QThreadPool& Pool()
    {
        static QThreadPool pool;
        return pool;
    }

    // Waits until every function started so far has ended, and takes over what they wrote.
    static void WaitForDone() { ThreadHandOff::WaitForDone(Pool()); }

private:
    // Runs the work on the pool; its error ends the promise, and what it wrote is handed over
    // before the promise ends.
    template <typename Work>
    static void Start(std::shared_ptr<QPromise<void>> promise, Work work)
    {
        ThreadHandOff::Start(Pool(), [promise, work = std::move(work)]() mutable {
            try {
                work();
            } catch (...) {
                promise->setException(std::current_exception());
            }
            ThreadHandOff::Release(ThreadHandOff::TokenOf(promise->future()));
            promise->finish();
        });
    }
};

}  // namespace orbalt
