#pragma once

// Waits for a coroutine's task (or a HandedFuture) in a test, running the event loop meanwhile,
// and gives its result or rethrows its error. (QCoro::waitFor would wait forever for a task
// that fails.)
//
//     test::Await(manager.AddPresetAsync(preset));
//     std::optional<QByteArray> bytes = test::Await(FileStore::ReadAllAsync(path));

#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTask>
#include <QEventLoop>
#include <QTimer>

#include "services/Mvvm/HandedBack.h"
#include "support/HangGuard.h"

namespace orbalt::test {

namespace detail {

struct AwaitState {
    QEventLoop Loop;
    std::exception_ptr Error;
    bool Done = false;

    void Finish()
    {
        Done = true;
        Loop.quit();
    }

    // Runs the loop until the task ends, or ends the program if it never does.
    void Wait()
    {
        if (Done)
            return;
        QTimer limit;
        limit.setSingleShot(true);
        QObject::connect(&limit, &QTimer::timeout, &Loop, &QEventLoop::quit);
        limit.start(std::chrono::milliseconds(HangLimit));
        Loop.exec();
        if (!Done)
            AbortHungTest("an awaited task");
    }
};

template <typename Awaitable, typename T>
QCoro::Task<> Drive(Awaitable awaitable, AwaitState* state, std::optional<T>* result)
{
    // The value is awaited into a local first: GCC 12 mishandles a co_await inside a call's
    // arguments (it destroys the awaited task twice).
    try {
        T value = co_await awaitable;
        result->emplace(std::move(value));
    } catch (...) {
        state->Error = std::current_exception();
    }
    state->Finish();
}

template <typename Awaitable>
QCoro::Task<> DriveVoid(Awaitable awaitable, AwaitState* state)
{
    try {
        co_await awaitable;
    } catch (...) {
        state->Error = std::current_exception();
    }
    state->Finish();
}

template <typename T, typename Awaitable>
T Run(Awaitable&& awaitable)
{
    AwaitState state;
    if constexpr (std::is_void_v<T>) {
        auto driver = DriveVoid(std::forward<Awaitable>(awaitable), &state);
        state.Wait();
        if (state.Error)
            std::rethrow_exception(state.Error);
    } else {
        std::optional<T> result;
        auto driver = Drive<std::decay_t<Awaitable>, T>(std::forward<Awaitable>(awaitable), &state, &result);
        state.Wait();
        if (state.Error)
            std::rethrow_exception(state.Error);
        return std::move(*result);
    }
}

}  // namespace detail

template <typename T>
T Await(QCoro::Task<T>&& task)
{
    return detail::Run<T>(std::move(task));
}

// The future's task must mark its hand-over, as Background::Run and the file store's do.
template <typename T>
T Await(HandedFuture<T> future)
{
    return detail::Run<T>(HandedBack::Await(std::move(future)));
}

}  // namespace orbalt::test
