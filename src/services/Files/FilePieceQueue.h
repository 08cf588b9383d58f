#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace orbalt {

// The pieces of a file written while its content is made, on their way from the thread that
// makes them to the thread that writes them. A few buffers go back and forth, so a document
// of any size passes through the same memory. Once the writer has started, the maker waits
// while `MaxPending` pieces wait; before that (the file's earlier writes still running)
// pieces gather, so the maker never waits for anything but this write.
class FilePieceQueue {
public:
    static constexpr std::size_t MaxPending = 4;

    enum class Next { Piece, End, Abandoned };

    // The maker's side. Put copies the piece. Both are false once the write has failed, so
    // that the maker stops at once; the write's error is its future's.
    bool Put(std::string_view piece);
    // Every piece is in: the writer completes the file.
    bool Close();
    // The content will not be complete: the writer drops the file.
    void Abandon();

    // The writer's side. Start: pieces may be taken from now on.
    void Start();
    // The next piece into `piece` (whose earlier buffer goes back to the maker): Piece, or
    // End once the maker closed the queue and every piece is taken, or Abandoned.
    Next Take(std::string& piece);
    // The write failed: the maker's next call is refused.
    void Fail();

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::string> pending_;
    std::vector<std::string> spare_;
    bool started_ = false;
    bool closed_ = false;
    bool abandoned_ = false;
    bool failed_ = false;
};

}  // namespace orbalt
