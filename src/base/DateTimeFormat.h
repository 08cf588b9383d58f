#pragma once

#include <optional>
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

    // Reads back what Format wrote with a pattern of yyyy, MMMM, MMM, MM, dd, HH, mm, ss and
    // fixed text: the whole text must be in that form, each number with its digits, each
    // name one of the culture's. None for anything else and for an impossible date.
    static std::optional<LocalDateTime> Parse(std::string_view text, std::string_view pattern,
                                              const Culture& culture = Culture::Current());
};

}  // namespace orbalt
