#pragma once

#include <chrono>
#include <string>

#include <date/tz.h>

#include "base/LocalDateTime.h"

namespace orbalt {

// IANA time zones of the system's zone database.
class TimeZones {
public:
    // The zone of an IANA id; an id the database does not hold raises TimeZoneNotFoundError.
    static const date::time_zone* Find(const std::string& timeZoneId);

    // The instant of a local date-time, resolved leniently: a time in a gap of the zone
    // (a skipped hour) moves forward by the length of the gap, and a time that occurs
    // twice takes the earlier of its two instants.
    static date::sys_time<Ticks> ToUtcLenient(const LocalDateTime& local, const std::string& timeZoneId);

    static LocalDateTime ToLocal(date::sys_time<Ticks> instant, const std::string& timeZoneId);
};

}  // namespace orbalt
