#pragma once

#include <string>

namespace orbalt {

// A local standard time: calendar fields read at a fixed offset from UTC (hours, east positive).
class DateTimeLST {
public:
    DateTimeLST(int year, int month, int day, int hour, int minute, double seconds, double timeZoneOffset)
        : year_(year), month_(month), day_(day), hour_(hour), minute_(minute), seconds_(seconds),
          timeZoneOffset_(timeZoneOffset)
    {
    }

    int Year() const { return year_; }
    int Month() const { return month_; }
    int Day() const { return day_; }
    int Hour() const { return hour_; }
    int Minute() const { return minute_; }
    double Seconds() const { return seconds_; }
    double TimeZoneOffset() const { return timeZoneOffset_; }

    // "3/5/2024 7:08:09.500": month/day/year hour:minute:seconds, numbers in the current culture.
    std::string ToString() const;

    bool operator==(const DateTimeLST& other) const;

private:
    int year_, month_, day_, hour_, minute_;
    double seconds_;
    double timeZoneOffset_;
};

}  // namespace orbalt
