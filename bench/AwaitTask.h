#pragma once

#include <exception>
#include <optional>
#include <utility>

#include <QCoro/QCoroTask>
#include <QEventLoop>

namespace orbalt::bench {

// Runs the event loop until the task has ended and gives its value; its error is rethrown.
template <typename T>
T Wait(QCoro::Task<T> task)
{
    QEventLoop loop;
    bool done = false;
    std::optional<T> result;
    std::exception_ptr error;
    auto driver = [](QCoro::Task<T> awaited, QEventLoop* waiting, bool* finished, std::optional<T>* value,
                     std::exception_ptr* failure) -> QCoro::Task<> {
        try {
            T got = co_await std::move(awaited);
            value->emplace(std::move(got));
        } catch (...) {
            *failure = std::current_exception();
        }
        *finished = true;
        waiting->quit();
    }(std::move(task), &loop, &done, &result, &error);
    if (!done)
        loop.exec();
    if (error)
        std::rethrow_exception(error);
    return std::move(*result);
}

// Wait for a task that gives no value.
inline void WaitVoid(QCoro::Task<> task)
{
    auto wrapped = [](QCoro::Task<> awaited) -> QCoro::Task<bool> {
        co_await std::move(awaited);
        co_return true;
    }(std::move(task));
    Wait(std::move(wrapped));
}

}  // namespace orbalt::bench
