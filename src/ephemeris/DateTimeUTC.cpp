#include "ephemeris/DateTimeUTC.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <stdexcept>

#include "base/Culture.h"
#include "base/Errors.h"
#include "base/NumberFormat.h"
#include "ephemeris/DateTimeLST.h"
#include "ephemeris/SwissEphemeris.h"
#include "ephemeris/TimeZones.h"

namespace orbalt {

namespace {

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsWhite(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsWhite(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string_view Field(std::string_view text, std::size_t start, std::size_t length)
{
    if (start + length > text.size())
        throw ArgumentOutOfRangeError("Index and length must refer to a location within the string.", "length");
    return text.substr(start, length);
}

[[noreturn]] void ThrowFormat(std::string_view field)
{
    throw FormatError("The input string '" + std::string(field) + "' was not in a correct format.");
}

int ParseInt32(std::string_view field)
{
    std::string_view text = Trim(field);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        ThrowFormat(field);
    std::int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            ThrowFormat(field);
        value = value * 10 + (c - '0');
    }
    if (negative)
        value = -value;
    if (value > std::numeric_limits<std::int32_t>::max() || value < std::numeric_limits<std::int32_t>::min())
        throw OverflowError("Value was either too large or too small for an Int32.");
    return static_cast<int>(value);
}

double ParseSeconds(std::string_view field)
{
    std::string_view text = Trim(field);
    // One sign at most: from_chars reads a minus itself, so a plus is taken off first.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-')
            ThrowFormat(field);
    }
    if (text.empty() || text.front() == '+')
        ThrowFormat(field);
    double value = 0.0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value))
        ThrowFormat(field);
    return value;
}

std::int64_t TicksOf(double seconds)
{
    if (std::isnan(seconds))
        throw ArgumentError("Seconds must be a number.", "value");
    return static_cast<std::int64_t>(seconds * 10000000.0);
}

}  // namespace

double DateTimeUTC::UtcToJulianDayNbr(int year, int month, int day, int hour, int minute, double seconds)
{
    ErrorText error;
    double results[2] = {0.0, 0.0};
    if (Compute::UtcToJd({year, month, day, hour, minute, seconds}, results, error) < 0)
        throw std::runtime_error(error.Take());
    return results[1];
}

DateTimeUTC::DateTimeUTC(int year, int month, int day, int hour, int minute, double seconds)
    : year_(year), month_(month), day_(day), hour_(hour), minute_(minute), seconds_(seconds),
      julianDayNbr_(UtcToJulianDayNbr(year, month, day, hour, minute, seconds))
{
}

DateTimeUTC::DateTimeUTC(int year, int month, int day, int hour, int minute, double seconds, double timeZoneOffset)
{
    Compute::CalendarFields utc = Compute::UtcTimeZone({year, month, day, hour, minute, seconds}, timeZoneOffset);
    *this = DateTimeUTC(utc.Year, utc.Month, utc.Day, utc.Hour, utc.Minute, utc.Seconds);
}

DateTimeUTC::DateTimeUTC(const DateTimeLST& lst)
    : DateTimeUTC(lst.Year(), lst.Month(), lst.Day(), lst.Hour(), lst.Minute(), lst.Seconds(), lst.TimeZoneOffset())
{
}

DateTimeUTC::DateTimeUTC(const LocalDateTime& localDateTime, const std::string& timeZoneId)
{
    date::sys_time<Ticks> instant = TimeZones::ToUtcLenient(localDateTime, timeZoneId);
    LocalDateTime utc{date::local_time<Ticks>{instant.time_since_epoch()}};
    *this = DateTimeUTC(utc.Year(), utc.Month(), utc.Day(), utc.Hour(), utc.Minute(),
                        utc.Second() + utc.Millisecond() / 1000.0);
}

DateTimeUTC::DateTimeUTC(double julDayNbr) : julianDayNbr_(julDayNbr)
{
    Compute::CalendarFields utc = Compute::JdUt1ToUtc(julDayNbr);
    year_ = utc.Year;
    month_ = utc.Month;
    day_ = utc.Day;
    hour_ = utc.Hour;
    minute_ = utc.Minute;
    seconds_ = utc.Seconds;
}

std::string DateTimeUTC::ToString() const
{
    const Culture& invariant = Culture::Invariant();
    // The seconds are cut to whole milliseconds. A value read from "01.001" is the double
    // nearest 1.001, a hair below it, whose thousandfold cut gives 1000: the division test
    // takes the millisecond the value stands for, so that the text of a parsed or stored
    // instant is the text it was read from.
    double milliseconds = std::trunc(1000.0 * seconds_);
    if ((milliseconds + 1.0) / 1000.0 == seconds_)
        milliseconds += 1.0;
    return NumberFormat::FormatInteger(year_, 4, invariant) + "-" + NumberFormat::FormatInteger(month_, 2, invariant) +
           "-" + NumberFormat::FormatInteger(day_, 2, invariant) + "T" +
           NumberFormat::FormatInteger(hour_, 2, invariant) + ":" +
           NumberFormat::FormatInteger(minute_, 2, invariant) + ":" +
           NumberFormat::Format(milliseconds / 1000.0, "00.000", invariant);
}

DateTimeUTC DateTimeUTC::Parse(std::string_view text)
{
    int year = ParseInt32(Field(text, 0, 4));
    int month = ParseInt32(Field(text, 5, 2));
    int day = ParseInt32(Field(text, 8, 2));
    int hour = ParseInt32(Field(text, 11, 2));
    int minute = ParseInt32(Field(text, 14, 2));
    double seconds = ParseSeconds(Field(text, 17, 6));
    return DateTimeUTC(year, month, day, hour, minute, seconds);
}

LocalDateTime DateTimeUTC::ToDateTime(const std::string& timeZoneId) const
{
    std::int64_t ticks = TicksOf(seconds_);
    if (year_ < 1 || year_ > 9999)
        throw ArgumentOutOfRangeError("Year, Month, and Day parameters describe an un-representable DateTime.");
    LocalDateTime wholeMinute = LocalDateTime::FromFields(year_, month_, day_, hour_, minute_, 0);
    date::sys_time<Ticks> instant{wholeMinute.Time().time_since_epoch() + Ticks{ticks}};
    return TimeZones::ToLocal(instant, timeZoneId);
}

bool DateTimeUTC::operator==(const DateTimeUTC& other) const
{
    auto same = [](double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); };
    return year_ == other.year_ && month_ == other.month_ && day_ == other.day_ && hour_ == other.hour_ &&
           minute_ == other.minute_ && same(seconds_, other.seconds_) && same(julianDayNbr_, other.julianDayNbr_);
}

std::size_t DateTimeUTC::Hash() const
{
    auto hashDouble = [](double value) { return std::hash<double>{}(std::isnan(value) ? NAN : value); };
    std::size_t hash = 17;
    for (std::size_t part : {std::hash<int>{}(year_), std::hash<int>{}(month_), std::hash<int>{}(day_),
                             std::hash<int>{}(hour_), std::hash<int>{}(minute_), hashDouble(seconds_),
                             hashDouble(julianDayNbr_)})
        hash = hash * 31 + part;
    return hash;
}

}  // namespace orbalt
