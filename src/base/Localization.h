#pragma once

#include <string>

namespace orbalt {

// The date and date-time patterns of one family (year-, day- or month-first) and its date
// input mask (each 0 one digit).
struct DateFormats {
    std::string ShortDateFormat;
    std::string ShortDateTimeFormat;
    std::string LongDateFormat;
    std::string LongDateTimeFormat;
    std::string DateMask;
};

// Date and date-time patterns chosen once, at first use, from the current culture's
// short date pattern: year-first, day-first or month-first.
class Localization {
public:
    static const std::string& ShortDateFormat();
    static const std::string& ShortDateTimeFormat();
    static const std::string& LongDateFormat();
    static const std::string& LongDateTimeFormat();
    static const std::string& DateMask();

    // The family a short date pattern's first letter chooses (case-insensitive): y year-first,
    // d day-first, anything else (and an empty pattern) month-first.
    static const DateFormats& FormatsFor(const std::string& shortDatePattern);

    // The pattern for a short date pattern's first letter, as LongDateTimeFormat chooses it.
    static std::string LongDateTimeFormatFor(const std::string& shortDatePattern);

private:
    static const DateFormats& Formats();
};

}  // namespace orbalt
