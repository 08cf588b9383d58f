#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <string>

#include <date/date.h>

namespace orbalt {

// Ticks of 100 nanoseconds, the resolution of a local date-time.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>;

// A calendar date and clock time with no time zone attached (a natal date-time, the
// local time of an event).
class LocalDateTime {
public:
    LocalDateTime() = default;
    explicit LocalDateTime(date::local_time<Ticks> time) : time_(time) {}

    // Fields as given; an impossible date (February 30) raises an argument-out-of-range error.
    static LocalDateTime FromFields(int year, int month, int day, int hour = 0, int minute = 0,
                                    int second = 0, int millisecond = 0);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    // 0 for Sunday to 6 for Saturday.
    int DayOfWeek() const;
    // The ticks past the whole second (0 to 9 999 999).
    std::int64_t TicksOfSecond() const;

    date::local_time<Ticks> Time() const { return time_; }

    auto operator<=>(const LocalDateTime&) const = default;
    bool operator==(const LocalDateTime&) const = default;

private:
    date::year_month_day Date() const;
    Ticks TimeOfDay() const;

    date::local_time<Ticks> time_{};
};

}  // namespace orbalt
