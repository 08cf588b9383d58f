#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "base/LocalDateTime.h"

namespace orbalt {

class DateTimeLST;

// An instant in Universal Time: its calendar fields together with its Julian day number
// (UT), which every ephemeris query takes. Conversions between fields and Julian days go
// through the ephemeris library with the Gregorian calendar, on the calling thread.
class DateTimeUTC {
public:
    DateTimeUTC() = default;
    // Fields as given (not normalised); only the library's conversion judges them.
    DateTimeUTC(int year, int month, int day, int hour, int minute, double seconds);
    // Fields of local standard time at a fixed offset in hours (east positive).
    DateTimeUTC(int year, int month, int day, int hour, int minute, double seconds, double timeZoneOffset);
    explicit DateTimeUTC(const DateTimeLST& dateTimeLst);
    // A local date-time in an IANA zone, resolved leniently (see TimeZones::ToUtcLenient);
    // parts finer than a millisecond are dropped.
    DateTimeUTC(const LocalDateTime& localDateTime, const std::string& timeZoneId);
    // The instant of a Julian day; the Julian day is kept exactly as given.
    explicit DateTimeUTC(double julDayNbr);

    int Year() const { return year_; }
    int Month() const { return month_; }
    int Day() const { return day_; }
    int Hour() const { return hour_; }
    int Minute() const { return minute_; }
    double Seconds() const { return seconds_; }
    double JulianDayNbr() const { return julianDayNbr_; }

    static double UtcToJulianDayNbr(int year, int month, int day, int hour, int minute, double seconds);

    // "2024-03-05T07:08:09.999": seconds cut (not rounded) to milliseconds, always with a period.
    std::string ToString() const;
    // Reads the text form by fixed positions; separators are not checked.
    static DateTimeUTC Parse(std::string_view text);

    // The local date-time of the instant in an IANA zone.
    LocalDateTime ToDateTime(const std::string& timeZoneId) const;

    // Equal when every member is equal (two not-a-number values count as equal).
    bool operator==(const DateTimeUTC& other) const;
    std::size_t Hash() const;

private:
    int year_ = 0, month_ = 0, day_ = 0, hour_ = 0, minute_ = 0;
    double seconds_ = 0.0;
    double julianDayNbr_ = 0.0;
};

}  // namespace orbalt

template <>
struct std::hash<orbalt::DateTimeUTC> {
    std::size_t operator()(const orbalt::DateTimeUTC& value) const noexcept { return value.Hash(); }
};
