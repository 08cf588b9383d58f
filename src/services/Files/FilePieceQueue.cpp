/*
 * Hands pieces from the maker to the writer under one mutex, with one condition variable waking
 * both sides. Buffers emptied by Take return through the spare list for Put to fill again.
 */
#include "services/Files/FilePieceQueue.h"

#include <utility>

namespace orbalt {

bool FilePieceQueue::Put(std::string_view piece)
{
    std::unique_lock lock(mutex_);
    // Once started, a fifth piece waits while four are pending, until Take removes one or Fail
    // ends the wait.
    changed_.wait(lock, [this] { return failed_ || !started_ || pending_.size() < MaxPending; });
    if (failed_)
        return false;
    std::string buffer;
    if (!spare_.empty()) {
        buffer = std::move(spare_.back());
        spare_.pop_back();
    }
    buffer.assign(piece);
    pending_.push_back(std::move(buffer));
    changed_.notify_all();
    return true;
}

bool FilePieceQueue::Close()
{
    std::lock_guard lock(mutex_);
    if (failed_)
        return false;
    closed_ = true;
    changed_.notify_all();
    return true;
}

void FilePieceQueue::Abandon()
{
    std::lock_guard lock(mutex_);
    abandoned_ = true;
    pending_.clear();
    changed_.notify_all();
}

void FilePieceQueue::Start()
{
    std::lock_guard lock(mutex_);
    // Wakes nobody: before this Put never waits, and Take does not look at the flag.
    started_ = true;
}

FilePieceQueue::Next FilePieceQueue::Take(std::string& piece)
{
    std::unique_lock lock(mutex_);
    if (piece.capacity() > 0) {
        piece.clear();
        spare_.push_back(std::move(piece));
        piece = std::string();
    }
    changed_.wait(lock, [this] { return abandoned_ || closed_ || !pending_.empty(); });
    if (abandoned_)
        return Next::Abandoned;
    // Closing does not drop pieces: End comes only after the last pending one is taken.
    if (pending_.empty())
        return Next::End;
    piece = std::move(pending_.front());
    pending_.pop_front();
    changed_.notify_all();
    return Next::Piece;
}

void FilePieceQueue::Fail()
{
    std::lock_guard lock(mutex_);
    failed_ = true;
    pending_.clear();
    changed_.notify_all();
}

}  // namespace orbalt
