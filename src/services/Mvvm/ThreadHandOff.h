#pragma once

#include <functional>

class QThreadPool;

namespace orbalt {

// Marks where data passes from one thread to another through Qt: a task handed to a thread
// pool, a result handed back through a future, a function posted to the UI thread's queue.
// Qt orders those hand-overs with its own locks, which ThreadSanitizer cannot see when Qt is
// not built with it; without these marks every such hand-over reads as a data race. Release
// is called by the thread that hands over, after it has written what it hands over; Acquire
// by the thread that takes over, before it reads. In a ThreadSanitizer build every event Qt
// delivers also acquires, since a posted function or a future's completion reaches its
// receiver as an event; a wait for a future that passes through no event (a blocking wait, or a
// co_await of a future finished already) goes through HandedBack. Outside such a build both do
// nothing.
class ThreadHandOff {
public:
    ThreadHandOff() = delete;

    static void Release();
    static void Acquire();

    // Runs the task on a thread of the pool, handed over whole: the task object is made here,
    // before the release, and the worker acquires before it touches it.
    static void Start(QThreadPool& pool, std::function<void()> task);
};

}  // namespace orbalt
