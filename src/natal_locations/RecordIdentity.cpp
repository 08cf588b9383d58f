/*
 * Counts up atomically from 1; relaxed order suffices, since only uniqueness matters.
 */
#include "natal_locations/RecordIdentity.h"

#include <atomic>

namespace orbalt {

std::uint64_t RecordIdentity::New()
{
    static std::atomic<std::uint64_t> last{0};
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

}  // namespace orbalt
