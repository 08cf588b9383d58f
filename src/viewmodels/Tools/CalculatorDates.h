#pragma once

// The date arithmetic of the date calculator. Its dates are local date-times counted in ticks
// of 100 ns, from 0001-01-01 00:00:00 to 9999-12-31 23:59:59.9999999, the range the calculator's
// date boxes offer; every computation counts from the noon of the dates it is given.

#include <cstdint>
#include <optional>

#include <QDate>

#include "base/LocalDateTime.h"

namespace orbalt {

class CalculatorDates {
public:
    CalculatorDates() = delete;

    static constexpr std::int64_t TicksPerDay = 864'000'000'000;

    // The first and the last instant a calculator date may hold.
    static LocalDateTime MinValue();
    static LocalDateTime MaxValue();
    static bool IsInRange(const LocalDateTime& value);

    // The date of the value at 12:00:00.
    static LocalDateTime Noon(const LocalDateTime& value);
    // Today's date (local clock) at 12:00:00.
    static LocalDateTime TodayAtNoon();

    // The whole days from the start date's noon to the end date's noon (negative when the
    // end lies before the start).
    static double DaysBetweenNoons(const LocalDateTime& start, const LocalDateTime& end);

    // The start date's noon moved by ticks (a whole number, cut toward zero, of a double);
    // none when the ticks are not a number, do not fit in 64 bits or reach outside the range.
    static std::optional<LocalDateTime> NoonPlusTicks(const LocalDateTime& start, double ticks);
    // The start date's noon moved by a whole number of ticks; none outside the range.
    static std::optional<LocalDateTime> NoonPlusWholeTicks(const LocalDateTime& start, std::int64_t ticks);

    // The date part, for the date boxes and the copy boxes.
    static QDate ToDate(const LocalDateTime& value);
    // A date at the time of day of `timeOf` (the boxes edit dates only; a received time stays).
    static LocalDateTime FromDate(const QDate& date, const LocalDateTime& timeOf);
};

}  // namespace orbalt
