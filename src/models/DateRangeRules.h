#pragma once

#include "base/LocalDateTime.h"

namespace orbalt {

// The order of a study's dates, and of the defaults a study is made from: a search runs from
// its start to its end, so the end must come after the start. A pair stored out of order is
// kept, and keeps its study from running.
class DateRangeRules {
public:
    DateRangeRules() = delete;

    static bool IsOrdered(const LocalDateTime& start, const LocalDateTime& end) { return start < end; }

    // Why the pair is refused, said where the end date is typed, or where the start date is.
    static constexpr const char* EndReason = "The end date must come after the start date.";
    static constexpr const char* StartReason = "The start date must come before the end date.";
};

}  // namespace orbalt
