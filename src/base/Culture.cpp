/*
 * Supplies the culture used for formatting: a thread's own override comes first, then one
 * process-wide pointer that starts at the invariant culture.
 */
#include "base/Culture.h"

#include <atomic>
#include <list>
#include <mutex>

namespace orbalt {

namespace {

thread_local const Culture* threadOverride = nullptr;

std::atomic<const Culture*>& CurrentPointer()
{
    static std::atomic<const Culture*> current{&Culture::Invariant()};
    return current;
}

}  // namespace

const Culture& Culture::Invariant()
{
    static const Culture invariant{};
    return invariant;
}

int Culture::FullYear(int year, int typedDigits) const
{
    if (typedDigits > 2)
        return year;
    // Integer division keeps the century: with 2050 it is 2000, so 50 gives 2050, while 51 gives
    // 2051, past the limit, and becomes 1951.
    const int century = TwoDigitYearMax / 100 * 100;
    const int full = century + year;
    return full > TwoDigitYearMax ? full - 100 : full;
}

const Culture& Culture::Current()
{
    if (threadOverride != nullptr)
        return *threadOverride;
    return *CurrentPointer().load(std::memory_order_acquire);
}

void Culture::SetCurrent(const Culture& culture)
{
    static std::mutex mutex;
    // A list never moves its elements, so the published pointer stays valid as more are added.
    static std::list<Culture> kept;
    std::lock_guard lock(mutex);
    kept.push_back(culture);
    CurrentPointer().store(&kept.back(), std::memory_order_release);
}

CultureScope::CultureScope(const Culture& culture) : previous_(threadOverride), culture_(culture)
{
    threadOverride = &culture_;
}

CultureScope::~CultureScope() { threadOverride = previous_; }

}  // namespace orbalt
