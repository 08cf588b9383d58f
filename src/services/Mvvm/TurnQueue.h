#pragma once

// How to use
// ----------
// Work that must not overlap other work of its kind (a change of a list and the write that
// stores it, while another change waits for that write) takes a turn first. Turns are given one
// at a time, in the order asked, on the thread that asks (the UI thread):
//
//     TurnQueue::Turn turn = co_await turns_.WaitAsync();
//     ... change, then co_await the write ...
//     // the next turn is given when `turn` goes
//
// A turn given while none is held starts at once; a later one resumes from the event loop.

#include <deque>
#include <memory>

#include <QCoro/QCoroTask>
#include <QPromise>

namespace orbalt {

class TurnQueue {
public:
    // The right to do the work; passes on to the next one waiting when it goes.
    class Turn {
    public:
        explicit Turn(TurnQueue* queue) : queue_(queue) {}
        Turn(Turn&& other) noexcept : queue_(other.queue_) { other.queue_ = nullptr; }
        Turn& operator=(Turn&&) = delete;
        Turn(const Turn&) = delete;
        Turn& operator=(const Turn&) = delete;
        ~Turn();

    private:
        TurnQueue* queue_;
    };

    TurnQueue() = default;
    TurnQueue(const TurnQueue&) = delete;
    TurnQueue& operator=(const TurnQueue&) = delete;

    // Ends when the turns asked before this one have gone.
    QCoro::Task<Turn> WaitAsync();
    // Whether a turn is held.
    bool IsBusy() const { return busy_; }

private:
    void Pass();

    bool busy_ = false;
    std::deque<std::shared_ptr<QPromise<void>>> waiting_;
};

}  // namespace orbalt
