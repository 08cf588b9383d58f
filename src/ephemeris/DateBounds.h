#pragma once

#include <string>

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
};

}  // namespace orbalt
