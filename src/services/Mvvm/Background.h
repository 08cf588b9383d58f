#pragma once

// How to use
// ----------
// Runs a function on a worker thread of the program's own pool and gives its result as a
// HandedFuture, which a coroutine takes over through HandedBack without blocking the UI
// thread:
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

#include <memory>
#include <type_traits>
#include <utility>

#include <QThreadPool>

#include "services/Mvvm/HandedFuture.h"
#include "services/Mvvm/HandedPromise.h"
#include "services/Mvvm/ThreadHandOff.h"

namespace orbalt {

class Background {
public:
    Background() = delete;

    template <typename Function, typename Result = std::invoke_result_t<std::decay_t<Function>&>>
    static HandedFuture<Result> Run(Function&& function)
    {
        auto promise = std::make_shared<HandedPromise<Result>>();
        HandedFuture<Result> future = promise->Future();
        ThreadHandOff::Start(Pool(),
                             [promise, function = std::decay_t<Function>(std::forward<Function>(function))]() mutable {
                                 promise->Complete(function);
                             });
        return future;
    }

    // The pool the functions run on, as many threads as the machine has cores.
    static QThreadPool& Pool()
    {
        static QThreadPool pool;
        return pool;
    }

    // Waits until every function started so far has ended, and takes over what they wrote.
    static void WaitForDone() { ThreadHandOff::WaitForDone(Pool()); }
};

}  // namespace orbalt
