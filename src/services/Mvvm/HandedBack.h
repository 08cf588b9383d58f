#pragma once

// Takes over what a task on another thread handed back: its result, or the error it ended
// with, which is thrown here. The task must mark its hand-over (Background::Run, the file
// store's writes).
//
//     NatalRecordsImport import = co_await HandedBack::Await(Background::Run(parse));
//     HandedBack::Wait(FileStore::StartWrite(path, content));   // blocks this thread
//
// A plain co_await of a future that is already finished, or a blocking wait, passes through
// no event of Qt's, so nothing tells ThreadSanitizer that the waiting thread now reads what the
// task wrote (see ThreadHandOff); these do.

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
            ThreadHandOff::Acquire();
            throw;
        }
        ThreadHandOff::Acquire();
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
        ThreadHandOff::Acquire();
        if (error)
            std::rethrow_exception(error);
    }
};

}  // namespace orbalt
