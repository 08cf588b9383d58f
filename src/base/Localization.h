#pragma once

#include <string>

#include "base/Culture.h"
#include "base/LocalDateTime.h"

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

    // A local date-time written in a culture's forms: the patterns of the culture's family with
    // its separators and names. Every text the program shows or writes of a date goes through
    // these, so one value has one form on screen, on the clipboard and in a file. (The current
    // culture is set once at start-up, so its family is the one the patterns above hold.)
    static std::string ShortDateText(const LocalDateTime& value, const Culture& culture = Culture::Current());
    static std::string ShortDateTimeText(const LocalDateTime& value, const Culture& culture = Culture::Current());
    static std::string LongDateText(const LocalDateTime& value, const Culture& culture = Culture::Current());
    static std::string LongDateTimeText(const LocalDateTime& value, const Culture& culture = Culture::Current());
    // The full form with the weekday and the month's name ("F").
    static std::string FullDateTimeText(const LocalDateTime& value, const Culture& culture = Culture::Current());

private:
    static const DateFormats& Formats();
};

}  // namespace orbalt
