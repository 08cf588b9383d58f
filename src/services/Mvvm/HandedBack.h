#pragma once

// Takes over what a task on another thread handed back: its result, or the error it ended
// with, which is thrown here. The task must mark its hand-over (Background::Run, the file
// store's writes).
//
//     NatalRecordsImport import = co_await HandedBack::Await(Background::Run(parse));
//     HandedBack::Wait(FileStore::StartWrite(path, content));   // blocks this thread
//
// Qt's wait or co_await alone tells ThreadSanitizer nothing: these take over the future's own
// hand-over (see ThreadHandOff), so that the waiting thread reads what the task wrote before
// it ended, and only that.

#include <exception>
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
        Wait(future.Ended());
        return future.Result();
    }

    static void Wait(QFuture<void> future)
    {
        try {
            future.waitForFinished();
        } catch (...) {
            ThreadHandOff::Acquire(ThreadHandOff::TokenOf(future));
            throw;
        }
        ThreadHandOff::Acquire(ThreadHandOff::TokenOf(future));
    }

    template <typename T>
    static QCoro::Task<T> Await(HandedFuture<T> future)
    {
        QCoro::Task<> ending = Await(future.Ended());
        co_await std::move(ending);
        co_return future.Result();
    }

    static QCoro::Task<> Await(QFuture<void> future)
    {
        std::exception_ptr error;
        try {
            co_await future;
        } catch (...) {
            error = std::current_exception();
        }
        ThreadHandOff::Acquire(ThreadHandOff::TokenOf(future));
        if (error)
            std::rethrow_exception(error);
    }
};

}  // namespace orbalt
