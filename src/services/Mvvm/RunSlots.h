#pragma once

// How to use
// ----------
// A long run (a study's search, which may take minutes) takes a run slot: a thread of its own,
// as many at once as the machine has cores; a run asked for while every slot is taken waits
// its turn. Runs never take a thread of Background's pool, so short work (a file's read or a
// merge, a compile, a document's text) never waits behind them.
//
//     RunSlots::Ticket run = RunSlots::Studies().Run(work, token, started);
//     if (run.Waiting)
//         ... show that it waits; `started` is called on the run's thread when its turn comes ...
//     QCoro::Task<> running = HandedBack::Await(std::move(run.Ended));
//     co_await std::move(running);
//
// A stop requested of `token` while the run waits ends it at once with OperationCanceledError,
// and its work never runs; once it runs, the work looks at the token itself. An error thrown by
// the work ends the future with it. Run may be called from any thread.
//
// Going, the slots end every run still waiting (OperationCanceledError) and join their threads
// once the runs in progress have ended.

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

#include "services/Mvvm/HandedFuture.h"

namespace orbalt {

class RunSlots {
public:
    struct Ticket {
        HandedFuture<void> Ended;
        // No slot was free: the run waits for one.
        bool Waiting = false;
    };

    explicit RunSlots(int count);
    ~RunSlots();
    RunSlots(const RunSlots&) = delete;
    RunSlots& operator=(const RunSlots&) = delete;

    Ticket Run(std::function<void()> work, std::stop_token token, std::function<void()> started = {});

    int Slots() const;
    // A different number of runs at once (tests); waiting runs take slots freed by it at once.
    void SetSlots(int count);

    // The program's study runs: one slot per core.
    static RunSlots& Studies();

private:
    struct Entry;

    // A thread's loop: takes the next waiting run while a slot is free.
    void Serve();
    // Makes the threads the runs that may start now need (the lock held).
    void AddThreads();
    // Ends a waiting run whose stop was requested; nothing once it has started.
    void Drop(const Entry* entry);

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::shared_ptr<Entry>> waiting_;
    std::vector<std::thread> threads_;
    int slots_;
    int running_ = 0;
    // Threads made and not running a run.
    int idle_ = 0;
    bool closing_ = false;
};

}  // namespace orbalt
