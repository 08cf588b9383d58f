#include "ephemeris/DateBounds.h"

#include "base/Errors.h"

namespace orbalt {

const DateTimeUTC& DateBounds::Min()
{
    static const DateTimeUTC min(1, 1, 1, 0, 0, 0.0);
    return min;
}

const DateTimeUTC& DateBounds::Max()
{
    static const DateTimeUTC max(3500, 1, 1, 0, 0, 0.0);
    return max;
}

bool DateBounds::IsWithinBounds(const DateTimeUTC& value)
{
    return Min().JulianDayNbr() <= value.JulianDayNbr() && value.JulianDayNbr() <= Max().JulianDayNbr();
}

void DateBounds::ThrowIfOutOfBounds(const DateTimeUTC& value, const std::string& name)
{
    if (!IsWithinBounds(value))
        throw ArgumentOutOfRangeError(name + " must be between " + Min().ToString() + " and " + Max().ToString() + ".",
                                      name);
}

DateTimeUTC DateBounds::Clamp(const DateTimeUTC& value)
{
    if (value.JulianDayNbr() < Min().JulianDayNbr())
        return Min();
    if (value.JulianDayNbr() > Max().JulianDayNbr())
        return Max();
    return value;
}

bool DateBounds::HoldsDay(const LocalDateTime& value)
{
    const auto day = [](int year, int month, int dayOfMonth) { return (year * 100 + month) * 100 + dayOfMonth; };
    const int shown = day(value.Year(), value.Month(), value.Day());
    return day(Min().Year(), Min().Month(), Min().Day()) <= shown && shown < day(Max().Year(), Max().Month(), Max().Day());
}

}  // namespace orbalt
