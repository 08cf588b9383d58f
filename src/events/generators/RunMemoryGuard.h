#pragma once

#include <atomic>
#include <cstddef>
#include <type_traits>

#include "events/Event.h"

namespace orbalt {

// Keeps the items a search run collects within what the machine can still hold. The
// pieces of the run tell the guard what they found since they last told it, at every batch
// of their steps; once the run's items take more than the memory the system has left, the
// run stops with a RunOutgrewMemoryError. What the system has left is already less by what
// the run took: the run stops at about half of the memory it found, and as much again stays
// for the events' hand-over into the study and its grid and for the rest of the program and
// the machine.
class RunMemoryGuard {
public:
    // From any thread; throws RunOutgrewMemoryError with the run's count so far.
    void Add(std::size_t items, std::size_t bytes);

    std::size_t Items() const { return items_.load(); }
    std::size_t Bytes() const { return bytes_.load(); }

    // The heap memory an item holds beyond its own size in its list: an event's texts,
    // nothing for the other items.
    template <typename Item>
    static std::size_t HeapBytesOf(const Item& item)
    {
        if constexpr (std::is_same_v<Item, Event>)
            return EventHeapBytes(item);
        else
            return 0;
    }

private:
    static std::size_t EventHeapBytes(const Event& event);

    std::atomic<std::size_t> items_{0};
    std::atomic<std::size_t> bytes_{0};
};

}  // namespace orbalt
