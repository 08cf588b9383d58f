#pragma once

#include <string>

namespace orbalt {

// Date and date-time patterns chosen once, at first use, from the current culture's
// short date pattern: year-first, day-first or month-first.
class Localization {
public:
    static const std::string& LongDateTimeFormat();

    // The pattern for a short date pattern's first letter, as LongDateTimeFormat chooses it.
    static std::string LongDateTimeFormatFor(const std::string& shortDatePattern);
};

}  // namespace orbalt
