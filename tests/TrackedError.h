#pragma once

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>

namespace orbalt::test {

// An error that tells on which thread it went: the thread that let go of its last reference.
class TrackedError : public std::runtime_error {
public:
    explicit TrackedError(const std::string& message) : std::runtime_error(message) {}
    TrackedError(const TrackedError&) = default;
    ~TrackedError() override { FreedOn() = std::this_thread::get_id(); }

    // The thread the last TrackedError went on; reset it before the error is made.
    static std::atomic<std::thread::id>& FreedOn()
    {
        static std::atomic<std::thread::id> thread;
        return thread;
    }
};

}  // namespace orbalt::test
