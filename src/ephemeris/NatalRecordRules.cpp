#include "ephemeris/NatalRecordRules.h"

#include <cstdio>

#include "ephemeris/DateBounds.h"
#include "ephemeris/PlaceRules.h"

namespace orbalt {

namespace {

// The day as ISO writes it, the same in every culture.
std::string IsoDay(int year, int month, int day)
{
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    return text;
}

}  // namespace

std::string NatalRecordRules::StoredRefusal(const NatalRecord& record)
{
    std::string refused = PlaceRules::StoredRefusal(record);
    return refused.empty() ? DayRefusal(record.NatalDateTime()) : refused;
}

std::string NatalRecordRules::DayRefusal(const LocalDateTime& natalDateTime, bool stored)
{
    if (DateBounds::HoldsDay(natalDateTime))
        return {};
    const DateTimeUTC& first = DateBounds::Min();
    const DateTimeUTC& end = DateBounds::Max();
    return std::string(stored ? "The stored natal date " : "The natal date ") +
           IsoDay(natalDateTime.Year(), natalDateTime.Month(), natalDateTime.Day()) + " lies outside the ephemeris, " +
           IsoDay(first.Year(), first.Month(), first.Day()) + " to " + IsoDay(end.Year() - 1, 12, 31) + ".";
}

}  // namespace orbalt
