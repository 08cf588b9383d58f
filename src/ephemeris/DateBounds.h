#pragma once

#include <string>

#include "base/LocalDateTime.h"
#include "ephemeris/DateTimeUTC.h"

namespace orbalt {

// The supported range of dates, 0001-01-01 00:00 to 3500-01-01 00:00 UTC, bounds
// included. Comparisons use Julian days only.
class DateBounds {
public:
    static const DateTimeUTC& Min();
    static const DateTimeUTC& Max();

    static bool IsWithinBounds(const DateTimeUTC& value);
    // Raises an argument-out-of-range error named `name` outside the range.
    static void ThrowIfOutOfBounds(const DateTimeUTC& value, const std::string& name);
    static DateTimeUTC Clamp(const DateTimeUTC& value);

    // Whether the day of a local date-time is one of the days the range covers whole,
    // 0001-01-01 to 3499-12-31 (the range ends as 3500 begins): the days a date box takes, and
    // so the days a stored date may name for a search to run from it.
    static bool HoldsDay(const LocalDateTime& value);
};

}  // namespace orbalt
