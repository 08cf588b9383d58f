#pragma once

// How to use
// ----------
// Runs a function on a worker thread of Qt's global thread pool and gives its result as a
// QFuture, which a coroutine awaits without blocking the UI thread:
//
//     auto merge = [sources] { return Merge(sources); };
//     std::vector<Event> merged = co_await Background::Run(merge);
//
// Name the lambda before the co_await, as above: GCC 12 destroys a lambda written inside a
// co_await expression twice (a crash when its captures own memory).
//
// An error thrown by the function is rethrown, with its own type, where the future is awaited
// (QtConcurrent::run would wrap it into QUnhandledException). The function must not touch view
// models or anything else that belongs to the UI thread: capture its inputs by value.

#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include <QCoro/QCoroFuture>
#include <QFuture>
#include <QPromise>
#include <QThreadPool>

#include "services/Mvvm/ThreadHandOff.h"

namespace orbalt {

class Background {
public:
    Background() = delete;

    template <typename Function, typename Result = std::invoke_result_t<std::decay_t<Function>&>>
    static QFuture<Result> Run(Function&& function)
    {
        auto promise = std::make_shared<QPromise<Result>>();
        QFuture<Result> future = promise->future();
        promise->start();
        ThreadHandOff::Start(
            *QThreadPool::globalInstance(),
            [promise, function = std::decay_t<Function>(std::forward<Function>(function))]() mutable {
                try {
                    if constexpr (std::is_void_v<Result>)
                        function();
                    else
                        promise->addResult(function());
                } catch (...) {
                    promise->setException(std::current_exception());
                }
                ThreadHandOff::Release();
                promise->finish();
            });
        return future;
    }
};

}  // namespace orbalt
