#pragma once

#include <cstddef>
#include <stdexcept>

namespace orbalt {

// A search stopped before its events filled the machine's memory; the message tells the
// user how many it had found and what to narrow.
class RunOutgrewMemoryError : public std::runtime_error {
public:
    explicit RunOutgrewMemoryError(std::size_t eventCount);

    std::size_t EventCount() const { return eventCount_; }

private:
    std::size_t eventCount_;
};

}  // namespace orbalt
