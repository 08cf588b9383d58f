#pragma once

// How to use
// ----------
// A save that runs on by itself, without a window that waits for it (a preset change waiting
// its turn behind another one's write, the theme or the default layout written when the user
// picks them), holds a Hold from the moment it is asked for until its write has ended:
//
//     SavesUnderway::Hold hold;   // before the first co_await
//     TurnQueue::Turn turn = co_await turns_.WaitAsync();
//     ... change, then co_await the write ...
//
// The exit flow waits until none is held before the main window closes, so that closing the
// program never drops a change that waits its turn, or a write half done.

#include <atomic>

namespace orbalt {

class SavesUnderway {
public:
    SavesUnderway() = delete;

    class Hold {
    public:
        Hold() { Count().fetch_add(1); }
        ~Hold() { Count().fetch_sub(1); }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
    };

    // Whether a save holds a Hold.
    static bool Any() { return Count().load() > 0; }

private:
    static std::atomic<int>& Count()
    {
        static std::atomic<int> count{0};
        return count;
    }
};

}  // namespace orbalt
