#include "ephemeris/DateTimeLST.h"

#include <cmath>

#include "base/NumberFormat.h"

namespace orbalt {

std::string DateTimeLST::ToString() const
{
    return NumberFormat::FormatInteger(month_) + "/" + NumberFormat::FormatInteger(day_) + "/" +
           NumberFormat::FormatInteger(year_) + " " + NumberFormat::FormatInteger(hour_) + ":" +
           NumberFormat::FormatInteger(minute_, 2) + ":" + NumberFormat::Format(seconds_, "00.000");
}

bool DateTimeLST::operator==(const DateTimeLST& other) const
{
    auto same = [](double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); };
    return year_ == other.year_ && month_ == other.month_ && day_ == other.day_ && hour_ == other.hour_ &&
           minute_ == other.minute_ && same(seconds_, other.seconds_) && same(timeZoneOffset_, other.timeZoneOffset_);
}

}  // namespace orbalt
