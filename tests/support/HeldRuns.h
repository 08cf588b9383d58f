#pragma once

#include <condition_variable>
#include <mutex>

namespace orbalt::test {

// Work that, once started, waits until the test lets it go: so many runs hold their threads
// for as long as the test needs, without a sleep. Let go when it goes, so no run is left held.
class HeldRuns {
public:
    HeldRuns() = default;
    ~HeldRuns() { LetGo(); }
    HeldRuns(const HeldRuns&) = delete;
    HeldRuns& operator=(const HeldRuns&) = delete;

    // The body of a held run: counts itself in, then waits.
    void Hold()
    {
        std::unique_lock lock(mutex_);
        ++entered_;
        changed_.notify_all();
        changed_.wait(lock, [this] { return released_; });
    }

    // Waits until `count` runs hold.
    void UntilHeld(int count)
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this, count] { return entered_ >= count; });
    }

    int Entered() const
    {
        std::lock_guard lock(mutex_);
        return entered_;
    }

    void LetGo()
    {
        {
            std::lock_guard lock(mutex_);
            released_ = true;
        }
        changed_.notify_all();
    }

private:
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    int entered_ = 0;
    bool released_ = false;
};

}  // namespace orbalt::test
