#pragma once

#include <optional>
#include <string_view>

#include "base/Culture.h"
#include "base/LocalDateTime.h"

namespace orbalt {

// Reads a date and time as a person of a culture types it: the date in the order of the
// culture's short date pattern (day first, month first or year first), its parts split by
// "/", "-" or "."; or the ISO order year-month-day in any culture. A time may follow after a
// blank or a "T": hours and minutes, optional seconds with a fraction, optional AM or PM.
// A date alone is midnight. Two-digit years are 1930 to 2029.
class CultureDateTimeParser {
public:
    static std::optional<LocalDateTime> Parse(std::string_view text, const Culture& culture = Culture::Current());
};

}  // namespace orbalt
