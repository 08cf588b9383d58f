#pragma once

#include <functional>

class QThreadPool;
template <typename T>
class QFuture;

namespace orbalt {

// Marks where data passes from one thread to another through Qt: a task handed to a thread
// pool, a result handed back through a future, a function posted to the UI thread's queue.
// Qt orders those hand-overs with its own locks, which ThreadSanitizer cannot see when Qt is
// not built with it; without these marks every such hand-over reads as a data race. Release
// is called by the thread that hands over, after it has written what it hands over; Acquire
// by the thread that takes over, before it reads, with the same token. A token names one
// hand-over (the task, the posted function, the future's state), so that a mark orders that
// delivery and nothing else: what a thread writes after it handed something over still races
// with the reader. Outside such a build both do nothing.
class ThreadHandOff {
public:
    ThreadHandOff() = delete;

    static void Release(const void* token);
    static void Acquire(const void* token);

    // The token of the state a future shares with its promise: the task releases it before it
    // ends the promise, and whoever takes over the future's end acquires it.
    static const void* TokenOf(const QFuture<void>& future);

    // Runs the task on a thread of the pool, handed over whole: the task object is made here,
    // before the release, and the worker acquires before it touches it.
    static void Start(QThreadPool& pool, std::function<void()> task);

    // Waits for the pool as QThreadPool::waitForDone, and takes over what every task started
    // on it through Start and ended by then wrote. False when the wait timed out.
    static bool WaitForDone(QThreadPool& pool, int msecs = -1);
};

}  // namespace orbalt
