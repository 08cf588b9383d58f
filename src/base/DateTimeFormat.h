#pragma once

#include <string>
#include <string_view>

#include "base/Culture.h"
#include "base/LocalDateTime.h"

namespace orbalt {

// Writes a local date-time with a custom pattern: yyyy, yy, MMMM, MMM, MM, M, dddd, ddd, dd, d,
// HH, H, hh, h, mm, m, ss, s, f to fffffff, tt, t; '/' and ':' become the culture's date and
// time separators; names and designators are the culture's. Text in single or double quotes
// and characters after a backslash are copied; any other character is copied as it stands.
class DateTimeFormat {
public:
    static std::string Format(const LocalDateTime& value, std::string_view pattern,
                              const Culture& culture = Culture::Current());
};

}  // namespace orbalt
