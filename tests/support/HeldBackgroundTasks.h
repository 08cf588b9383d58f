#pragma once

#include <condition_variable>
#include <mutex>
#include <vector>

#include "services/Mvvm/Background.h"
#include "services/Mvvm/HandedBack.h"

namespace orbalt::test {

// Tasks on the background pool that each wait, once running, until the holder goes: made
// once all of them run, so that while it lives they hold that many of the pool's threads.
class HeldBackgroundTasks {
public:
    explicit HeldBackgroundTasks(int count)
    {
        for (int index = 0; index < count; ++index)
            ended_.push_back(Background::Run([this] { Hold(); }));
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this, count] { return running_ == count; });
    }
    ~HeldBackgroundTasks()
    {
        {
            std::lock_guard lock(mutex_);
            released_ = true;
        }
        changed_.notify_all();
        // Taken over through the tasks' own ends: a task's last touch of this object (its
        // lock's release) comes before the memory goes, for the sanitizer too.
        for (const HandedFuture<void>& ended : ended_)
            HandedBack::Wait(ended);
    }
    HeldBackgroundTasks(const HeldBackgroundTasks&) = delete;
    HeldBackgroundTasks& operator=(const HeldBackgroundTasks&) = delete;

private:
    void Hold()
    {
        std::unique_lock lock(mutex_);
        ++running_;
        changed_.notify_all();
        changed_.wait(lock, [this] { return released_; });
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    int running_ = 0;
    bool released_ = false;
    std::vector<HandedFuture<void>> ended_;
};

}  // namespace orbalt::test
