#pragma once

// Takes over what a task on another thread handed back: its result, or the error it ended
// with, which is thrown here. The task must mark its hand-over (HandedPromise does).
//
//     NatalRecordsImport import = co_await HandedBack::Await(Background::Run(parse));
//     HandedBack::Wait(FileStore::StartWrite(path, content));   // blocks this thread
//
// Qt's wait or co_await alone tells ThreadSanitizer nothing: these take over the future's own
// hand-over (see ThreadHandOff), so that the waiting thread reads what the task wrote before
// it ended, and only that. The outcome is taken once (see HandedFuture).

#include <type_traits>
#include <utility>

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTask>
#include <QFuture>

#include "services/Mvvm/HandedFuture.h"
#include "services/Mvvm/ThreadHandOff.h"

namespace orbalt {

class HandedBack {
public:
    HandedBack() = delete;

    template <typename T>
    static T Wait(const HandedFuture<T>& future)
    {
        WaitForEnd(future.Ended());
        if constexpr (std::is_void_v<T>)
            future.Take();
        else
            return future.Take();
    }

    // Waits for the task's end without taking its outcome (an abandoned write, whose
    // failure nobody needs).
    template <typename T>
    static void WaitForEnd(const HandedFuture<T>& future)
    {
        WaitForEnd(future.Ended());
    }

    template <typename T>
    static QCoro::Task<T> Await(HandedFuture<T> future)
    {
        QFuture<void> ended = future.Ended();
        co_await ended;
        ThreadHandOff::Acquire(ThreadHandOff::TokenOf(ended));
        if constexpr (std::is_void_v<T>)
            future.Take();
        else
            co_return future.Take();
    }

private:
    static void WaitForEnd(QFuture<void> ended)
    {
        ended.waitForFinished();
        ThreadHandOff::Acquire(ThreadHandOff::TokenOf(ended));
    }
};

}  // namespace orbalt
