#include "viewmodels/EventMemoryRelease.h"

#include <atomic>
#include <utility>


#include "base/SystemMemory.h"
#include "services/Mvvm/Background.h"

namespace orbalt {

namespace {

// The batches open and the events dropped within them, and whether a release is waiting to
// run (on the window's thread, but for the flag).
int openBatches = 0;
std::size_t droppedInBatches = 0;
std::atomic<bool> releaseWaiting{false};

void Release()
{
    // A release that has not started yet also returns what was dropped since it was asked for.
    if (releaseWaiting.exchange(true))
        return;
    auto release = [] {
        releaseWaiting = false;
        SystemMemory::ReleaseFreeMemory();
    };
    [[maybe_unused]] HandedFuture<void> released = Background::Run(release);
}

}  // namespace

void EventMemoryRelease::Dropped(std::size_t events)
{
    if (openBatches > 0)
        droppedInBatches += events;
    else if (events >= AfterEvents)
        Release();
}

EventMemoryRelease::Batch::Batch() { ++openBatches; }

EventMemoryRelease::Batch::~Batch()
{
    if (--openBatches > 0)
        return;
    const std::size_t dropped = std::exchange(droppedInBatches, 0);
    if (dropped >= AfterEvents)
        Release();
}

}  // namespace orbalt
