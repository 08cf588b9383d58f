/*
 * Keeps one process-wide pointer to the installed log; the constructor claims it, the destructor
 * clears it, and Record appends through it under the log's mutex.
 */
#include "ephemeris/SwissEphemerisCallLog.h"

#include <atomic>
#include <stdexcept>
#include <utility>

namespace orbalt {

namespace {

std::atomic<SwissEphemerisCallLog*> installed{nullptr};

}  // namespace

SwissEphemerisCallLog::SwissEphemerisCallLog(Observer observer) : observer_(std::move(observer))
{
    SwissEphemerisCallLog* expected = nullptr;
    // Claims the slot only if empty; a refused log throws and leaves the installed one in place.
    if (!installed.compare_exchange_strong(expected, this))
        throw std::logic_error("Another ephemeris call log is installed.");
}

SwissEphemerisCallLog::~SwissEphemerisCallLog() { installed.store(nullptr); }

std::vector<SwissEphemerisCall> SwissEphemerisCallLog::TakeCalls()
{
    std::lock_guard lock(mutex_);
    return std::exchange(calls_, {});
}

bool SwissEphemerisCallLog::Active() { return installed.load(std::memory_order_relaxed) != nullptr; }

void SwissEphemerisCallLog::Record(const SwissEphemerisCall& call)
{
    SwissEphemerisCallLog* log = installed.load(std::memory_order_acquire);
    if (log == nullptr)
        return;
    {
        std::lock_guard lock(log->mutex_);
        log->calls_.push_back(call);
    }
    // Runs after the lock is released, so an observer may call TakeCalls without deadlock.
    if (log->observer_)
        log->observer_(call);
}

}  // namespace orbalt
