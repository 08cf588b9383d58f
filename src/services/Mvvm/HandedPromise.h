#pragma once

// How to use
// ----------
// The task's end of a HandedFuture, for code that runs tasks on threads of its own
// (Background, RunSlots, the file store's writes):
//
//     auto promise = std::make_shared<HandedPromise<Stamp>>();
//     HandedFuture<Stamp> future = promise->Future();
//     ... on the task's thread ...
//     promise->Complete(write);   // runs the work, sets its outcome, ends the future
//
// The outcome is set before the end is handed over (ThreadHandOff), and an error is set
// once the handler that caught it is over, so that this thread keeps no reference to it
// (see TaskState). A promise that goes unended ends its future with OperationCanceledError.

#include <exception>
#include <memory>
#include <utility>

#include <QFuture>
#include <QPromise>

#include "base/Errors.h"
#include "base/TaskState.h"
#include "services/Mvvm/HandedFuture.h"
#include "services/Mvvm/ThreadHandOff.h"

namespace orbalt {

template <typename T>
class HandedPromise {
public:
    HandedPromise() { ended_.start(); }
    ~HandedPromise()
    {
        if (!done_)
            Fail(std::make_exception_ptr(OperationCanceledError()));
    }
    HandedPromise(const HandedPromise&) = delete;
    HandedPromise& operator=(const HandedPromise&) = delete;

    HandedFuture<T> Future() { return HandedFuture<T>(ended_.future(), outcome_); }

    // Runs the work, sets what it returned or the error it threw, and ends the future.
    template <typename Work>
    void Complete(Work& work)
    {
        outcome_->Complete(work);
        End();
    }

    // Ends the future with `error`: this thread's only reference to it.
    void Fail(std::exception_ptr&& error)
    {
        outcome_->SetError(std::move(error));
        End();
    }

private:
    void End()
    {
        done_ = true;
        ThreadHandOff::Release(ThreadHandOff::TokenOf(ended_.future()));
        ended_.finish();
    }

    QPromise<void> ended_;
    std::shared_ptr<TaskState<T>> outcome_ = std::make_shared<TaskState<T>>();
    bool done_ = false;
};

}  // namespace orbalt
