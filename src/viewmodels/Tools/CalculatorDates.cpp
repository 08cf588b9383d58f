#include "viewmodels/Tools/CalculatorDates.h"

#include <chrono>
#include <cmath>
#include <limits>

namespace orbalt {

namespace {

using date::local_days;

local_days DateOf(const LocalDateTime& value)
{
    return date::floor<date::days>(value.Time());
}

}  // namespace

LocalDateTime CalculatorDates::MinValue()
{
    return LocalDateTime(local_days(date::year{1} / 1 / 1));
}

LocalDateTime CalculatorDates::MaxValue()
{
    return LocalDateTime(local_days(date::year{10000} / 1 / 1) - Ticks{1});
}

bool CalculatorDates::IsInRange(const LocalDateTime& value)
{
    return value >= MinValue() && value <= MaxValue();
}

LocalDateTime CalculatorDates::Noon(const LocalDateTime& value)
{
    return LocalDateTime(date::local_time<Ticks>(DateOf(value)) + std::chrono::hours(12));
}

LocalDateTime CalculatorDates::TodayAtNoon()
{
    const QDate today = QDate::currentDate();
    return LocalDateTime::FromFields(today.year(), today.month(), today.day(), 12);
}

double CalculatorDates::DaysBetweenNoons(const LocalDateTime& start, const LocalDateTime& end)
{
    const Ticks span = Noon(end).Time() - Noon(start).Time();
    return static_cast<double>(span.count()) / static_cast<double>(TicksPerDay);
}

std::optional<LocalDateTime> CalculatorDates::NoonPlusTicks(const LocalDateTime& start, double ticks)
{
    // 2^63 is the first double outside the signed 64-bit range; anything from there on (or
    // below its negative) cannot be a tick count.
    constexpr double limit = 9223372036854775808.0;
    if (std::isnan(ticks) || ticks >= limit || ticks < -limit)
        return std::nullopt;
    return NoonPlusWholeTicks(start, static_cast<std::int64_t>(std::trunc(ticks)));
}

std::optional<LocalDateTime> CalculatorDates::NoonPlusWholeTicks(const LocalDateTime& start, std::int64_t ticks)
{
    const std::int64_t origin = Noon(start).Time().time_since_epoch().count();
    constexpr std::int64_t largest = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t smallest = std::numeric_limits<std::int64_t>::min();
    if ((ticks > 0 && origin > largest - ticks) || (ticks < 0 && origin < smallest - ticks))
        return std::nullopt;
    LocalDateTime result(date::local_time<Ticks>(Ticks{origin + ticks}));
    if (!IsInRange(result))
        return std::nullopt;
    return result;
}

QDate CalculatorDates::ToDate(const LocalDateTime& value)
{
    return QDate(value.Year(), value.Month(), value.Day());
}

LocalDateTime CalculatorDates::FromDate(const QDate& date, const LocalDateTime& timeOf)
{
    const Ticks timeOfDay = timeOf.Time() - date::local_time<Ticks>(DateOf(timeOf));
    const local_days day(date::year{date.year()} / date.month() / date.day());
    return LocalDateTime(date::local_time<Ticks>(day) + timeOfDay);
}

}  // namespace orbalt
