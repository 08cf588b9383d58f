/*
 * Converts between calendar fields and a single count of ticks since 1970-01-01, the one thing a
 * LocalDateTime stores. FromFields checks the fields and adds them up; the getters split the count
 * again through Date and TimeOfDay on each call.
 */
#include "base/LocalDateTime.h"

#include "base/Errors.h"

namespace orbalt {

LocalDateTime LocalDateTime::FromFields(int year, int month, int day, int hour, int minute, int second,
                                        int millisecond)
{
    date::year_month_day ymd{date::year{year}, date::month{static_cast<unsigned>(month)},
                             date::day{static_cast<unsigned>(day)}};
    // The month is checked as the int passed in, because date::month keeps a narrow unsigned
    // number in which 257 would become 1. Second 60 is refused, so leap seconds cannot be
    // expressed.
    if (!ymd.ok() || month < 1 || month > 12 || day < 1 || hour < 0 || hour > 23 || minute < 0 ||
        minute > 59 || second < 0 || second > 59 || millisecond < 0 || millisecond > 999)
        throw ArgumentOutOfRangeError("Year, Month, and Day parameters describe an un-representable DateTime.");
    auto time = date::local_days{ymd} + std::chrono::hours{hour} + std::chrono::minutes{minute} +
                std::chrono::seconds{second} + std::chrono::milliseconds{millisecond};
    return LocalDateTime(std::chrono::time_point_cast<Ticks>(time));
}

date::year_month_day LocalDateTime::Date() const
{
    // Rounds down rather than toward zero, so times before 1970 fall on the right day: one tick
    // before the epoch is 1969-12-31.
    return date::year_month_day{date::floor<date::days>(time_)};
}

// Never negative, because the day is rounded down; the remainders taken in the getters below rely
// on that.
Ticks LocalDateTime::TimeOfDay() const { return time_ - date::floor<date::days>(time_); }

int LocalDateTime::Year() const { return static_cast<int>(Date().year()); }
int LocalDateTime::Month() const { return static_cast<int>(static_cast<unsigned>(Date().month())); }
int LocalDateTime::Day() const { return static_cast<int>(static_cast<unsigned>(Date().day())); }

int LocalDateTime::Hour() const
{
    return static_cast<int>(std::chrono::duration_cast<std::chrono::hours>(TimeOfDay()).count());
}

int LocalDateTime::Minute() const
{
    // At 14:30:15 the duration is 870 whole minutes, and the remainder by 60 is 30.
    return static_cast<int>(std::chrono::duration_cast<std::chrono::minutes>(TimeOfDay()).count() % 60);
}

int LocalDateTime::Second() const
{
    return static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(TimeOfDay()).count() % 60);
}

int LocalDateTime::DayOfWeek() const
{
    return static_cast<int>(date::weekday{date::floor<date::days>(time_)}.c_encoding());
}

// Cuts off rather than rounds: 1239999 ticks give 123.
int LocalDateTime::Millisecond() const { return static_cast<int>(TicksOfSecond() / 10000); }

std::int64_t LocalDateTime::TicksOfSecond() const { return TimeOfDay().count() % 10000000; }

}  // namespace orbalt
