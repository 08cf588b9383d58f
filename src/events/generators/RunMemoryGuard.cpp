/*
 * Keeps a running total of a run's items and bytes across its threads and ends the run by an
 * exception once the bytes exceed the memory available. The byte figures for events are estimates
 * built from string and vector capacities.
 */
#include "events/generators/RunMemoryGuard.h"

#include <string>

#include "base/SystemMemory.h"
#include "events/generators/RunOutgrewMemoryError.h"

namespace orbalt {

namespace {

// The heap block behind a text too long to sit in the string itself, with the heap's own
// bookkeeping.
std::size_t TextHeapBytes(const std::string& text)
{
    static const std::size_t inPlace = std::string().capacity();
    // The extra 1 is the terminating null: with 8-byte pointers a capacity of 31 counts as 31 + 1
    // + 16 = 48 bytes.
    return text.capacity() > inPlace ? text.capacity() + 1 + 2 * sizeof(void*) : 0;
}

}  // namespace

void RunMemoryGuard::Add(std::size_t items, std::size_t bytes)
{
    // fetch_add returns the value before the addition, so this call's share is added again.
    const std::size_t total = bytes_.fetch_add(bytes) + bytes;
    const std::size_t count = items_.fetch_add(items) + items;
    if (static_cast<std::uint64_t>(total) > SystemMemory::AvailableBytes())
        throw RunOutgrewMemoryError(count);
}

std::size_t RunMemoryGuard::EventHeapBytes(const Event& event)
{
    std::size_t bytes = TextHeapBytes(event.EventTypeName()) + TextHeapBytes(event.DescriptionForm());
    const std::vector<std::string>& metrics = event.EventMetrics();
    bytes += metrics.capacity() * sizeof(std::string) + 2 * sizeof(void*);
    for (const std::string& metric : metrics)
        bytes += TextHeapBytes(metric);
    return bytes;
}

}  // namespace orbalt
