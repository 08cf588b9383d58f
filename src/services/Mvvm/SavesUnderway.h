#pragma once

// How to use
// ----------
// A save that runs on by itself, without a window that waits for it (a preset change waiting
// its turn behind another one's write, the theme or the default layout written when the user
// picks them), holds a Hold, naming the file it writes, from the moment it is asked for until
// its write has ended:
//
//     SavesUnderway::Hold hold(path);   // before the first co_await
//     TurnQueue::Turn turn = co_await turns_.WaitAsync();
//     ... change, then co_await the write ...
//
// The exit flow waits until none is held before the main window closes, so that closing the
// program never drops a change that waits its turn, or a write half done; it shows which files
// it waits for (Files), and once it has waited a while it offers to close without them. When
// the user takes that, LeaveUnwritten lets the program end without waiting for their writes.
// Any thread may call.

#include <QString>
#include <QStringList>

namespace orbalt {

class SavesUnderway {
public:
    SavesUnderway() = delete;

    class Hold {
    public:
        // file: the path of the file the save writes.
        explicit Hold(QString file);
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        unsigned long long id_;
    };

    // Whether a save holds a Hold.
    static bool Any();
    // The files of the saves held, each once, in the order their saves began.
    static QStringList Files();

    // The user chose to close the program without the saves still held.
    static void LeaveUnwritten();
    static bool LeftUnwritten();
};

}  // namespace orbalt
