/*
 * Judges whether a natal record can be used, answering with an empty string if so and with a
 * message for the user if not. A stored record passes through three checks, its place, its
 * calendar day and its exact moment, and the first refusal ends the chain. The day check reads the
 * local date as written; the moment check converts it to UT through the record's time zone, so a
 * day that passes can still be refused near either end of the range.
 */
#include "ephemeris/NatalRecordRules.h"

#include <cstdio>
#include <exception>

#include "ephemeris/DateBounds.h"
#include "ephemeris/PlaceRules.h"

namespace orbalt {

namespace {

// The day as ISO writes it, the same in every culture.
std::string IsoDay(int year, int month, int day)
{
    char text[32];
    // The widths pad with zeros, so year 800, month 3, day 5 reads 0800-03-05.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
    return text;
}

// The minute of an instant as ISO writes it, the same in every culture.
std::string IsoMinute(int year, int month, int day, int hour, int minute)
{
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", year, month, day, hour, minute);
    return text;
}

}  // namespace

std::string NatalRecordRules::StoredRefusal(const NatalRecord& record)
{
    std::string refused = PlaceRules::StoredRefusal(record);
    if (refused.empty())
        refused = DayRefusal(record.NatalDateTime());
    // The moment is converted only once place and day have passed, so their more specific messages
    // come first.
    return refused.empty() ? MomentRefusal(record, record.NatalDateTime()) : refused;
}

std::string NatalRecordRules::DayRefusal(const LocalDateTime& natalDateTime, bool stored)
{
    if (DateBounds::HoldsDay(natalDateTime))
        return {};
    const DateTimeUTC& first = DateBounds::Min();
    const DateTimeUTC& end = DateBounds::Max();
    // The end is treated as exclusive and as the start of a year, so the last day named is 31
    // December of the year before: an end in 2400 would read 2399-12-31.
    return std::string(stored ? "The stored natal date " : "The natal date ") +
           IsoDay(natalDateTime.Year(), natalDateTime.Month(), natalDateTime.Day()) + " lies outside the ephemeris, " +
           IsoDay(first.Year(), first.Month(), first.Day()) + " to " + IsoDay(end.Year() - 1, 12, 31) + ".";
}

}  // namespace orbalt

namespace orbalt {

// Takes only the time zone from the record; the date-time comes separately, so one not set on the
// record can be judged too.
std::string NatalRecordRules::MomentRefusal(const NatalRecord& record, const LocalDateTime& natalDateTime)
{
    // The instant and the range the searches judge (NatalMoment), read the same way.
    DateTimeUTC natal;
    try {
        natal = DateTimeUTC(natalDateTime, record.TimeZoneId());
    } catch (const std::exception& error) {
        // A failed conversion is itself a refusal, with the error's own text as the message, so
        // callers need not catch it.
        return error.what();
    }
    if (DateBounds::IsWithinBounds(natal))
        return {};
    // The moment is known to be out of bounds here, so one that is not before the start must lie
    // past the end.
    const bool early = natal.JulianDayNbr() < DateBounds::Min().JulianDayNbr();
    const DateTimeUTC& bound = early ? DateBounds::Min() : DateBounds::Max();
    // Gives both the local time and the UT, since the zone shift can move the moment to another
    // day than the one entered.
    return "The natal moment " +
           IsoMinute(natalDateTime.Year(), natalDateTime.Month(), natalDateTime.Day(), natalDateTime.Hour(),
                     natalDateTime.Minute()) +
           " in " + record.TimeZoneId() + " is " +
           IsoMinute(natal.Year(), natal.Month(), natal.Day(), natal.Hour(), natal.Minute()) + " UT, " +
           (early ? "before the ephemeris begins at " : "after the ephemeris ends at ") +
           IsoMinute(bound.Year(), bound.Month(), bound.Day(), bound.Hour(), bound.Minute()) + " UT.";
}

}  // namespace orbalt
