#pragma once

// Takes over what a task on another thread handed back through a future: its result, or the
// error it ended with, which is thrown here. The future must come from a task that marks its
// hand-over (Background::Run, the file store's writes).
//
//     NatalRecordsImport import = co_await HandedBack::Await(Background::Run(parse));
//     HandedBack::Wait(FileStore::StartWrite(path, content));   // blocks this thread
//
// A plain co_await of a future that is already finished, or a blocking wait, passes through
// no event of Qt's, so nothing tells ThreadSanitizer that the waiting thread now reads what the
// task wrote (see ThreadHandOff); these do.

#include <exception>
#include <type_traits>

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTask>
#include <QFuture>

#include "services/Mvvm/ThreadHandOff.h"

namespace orbalt {

class HandedBack {
public:
    HandedBack() = delete;

    template <typename T>
    static T Wait(QFuture<T> future)
    {
        try {
            future.waitForFinished();
        } catch (...) {
            ThreadHandOff::Acquire();
            throw;
        }
        ThreadHandOff::Acquire();
        if constexpr (!std::is_void_v<T>)
            return future.result();
    }

    template <typename T>
    static QCoro::Task<T> Await(QFuture<T> future)
    {
        std::exception_ptr error;
        try {
            QFuture<void> finished(future);
            co_await finished;
        } catch (...) {
            error = std::current_exception();
        }
        ThreadHandOff::Acquire();
        if (error)
            std::rethrow_exception(error);
        if constexpr (!std::is_void_v<T>)
            co_return future.result();
    }
};

}  // namespace orbalt
