#pragma once

#include <array>
#include <string>

namespace orbalt {

// The number and date conventions of a culture: what the engine needs to write numbers
// and dates the way the user reads them. The engine starts in the invariant culture;
// the application sets the user's culture once at start-up.
struct Culture {
    std::string Name;
    std::string DecimalSeparator = ".";
    std::string GroupSeparator = ",";
    std::string NegativeSign = "-";
    std::string NaNSymbol = "NaN";
    std::string PositiveInfinitySymbol = "Infinity";
    std::string NegativeInfinitySymbol = "-Infinity";
    std::string ShortDatePattern = "MM/dd/yyyy";
    // The last year a two-digit year stands for: with 2029, "24" is 2024 and "30" is 1930.
    int TwoDigitYearMax = 2029;
    // What "/" and ":" of a date-time pattern stand for.
    std::string DateSeparator = "/";
    std::string TimeSeparator = ":";
    // The full date and time with weekday and month names, in the notation of DateTimeFormat.
    std::string FullDateTimePattern = "dddd, dd MMMM yyyy HH:mm:ss";
    std::array<std::string, 12> MonthNames{"January", "February", "March",     "April",   "May",      "June",
                                           "July",    "August",   "September", "October", "November", "December"};
    std::array<std::string, 12> AbbreviatedMonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // From Sunday.
    std::array<std::string, 7> DayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                        "Thursday", "Friday", "Saturday"};
    std::array<std::string, 7> AbbreviatedDayNames{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    std::string AMDesignator = "AM";
    std::string PMDesignator = "PM";

    static const Culture& Invariant();

    // The year a year typed with one or two digits stands for, in the hundred years that
    // end with TwoDigitYearMax; a longer year is itself.
    int FullYear(int year, int typedDigits) const;

    // The culture of the calling thread: the thread's override when one is in force
    // (see CultureScope), otherwise the process-wide current culture.
    static const Culture& Current();

    // Replaces the process-wide current culture. Earlier cultures stay alive, so
    // references handed out before remain valid.
    static void SetCurrent(const Culture& culture);
};

// Sets the calling thread's culture for the lifetime of the scope.
class CultureScope {
public:
    explicit CultureScope(const Culture& culture);
    ~CultureScope();
    CultureScope(const CultureScope&) = delete;
    CultureScope& operator=(const CultureScope&) = delete;

private:
    const Culture* previous_;
    Culture culture_;
};

}  // namespace orbalt
