#pragma once

// How to use
// ----------
// Runs a short task on a thread of its own, as std::async does, and gives its TaskFuture:
//
//     TaskFuture<std::shared_ptr<const SyntaxNode>> parsing = TaskThread::Run([text] { return Parse(text); });
//
// The thread is joined when the future's state goes, after the task has ended.

#include <memory>
#include <thread>
#include <type_traits>
#include <utility>

#include "base/TaskFuture.h"
#include "base/TaskState.h"

namespace orbalt {

class TaskThread {
public:
    TaskThread() = delete;

    template <typename Work, typename Result = std::invoke_result_t<std::decay_t<Work>&>>
    static TaskFuture<Result> Run(Work&& work)
    {
        auto state = std::make_shared<TaskState<Result>>();
        // The thread holds the state by its address: the state joins it before it goes.
        TaskState<Result>* target = state.get();
        state->KeepThread(std::thread([target, work = std::decay_t<Work>(std::forward<Work>(work))]() mutable {
            target->Complete(work);
        }));
        return TaskFuture<Result>(std::move(state));
    }
};

}  // namespace orbalt
