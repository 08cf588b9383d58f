#include "ephemeris/TimeZones.h"

#include "base/Errors.h"

namespace orbalt {

const date::time_zone* TimeZones::Find(const std::string& timeZoneId)
{
    try {
        return date::locate_zone(timeZoneId);
    } catch (const std::runtime_error&) {
        throw TimeZoneNotFoundError("Time zone " + timeZoneId + " is unknown to the time zone database.");
    }
}

date::sys_time<Ticks> TimeZones::ToUtcLenient(const LocalDateTime& local, const std::string& timeZoneId)
{
    const date::time_zone* zone = Find(timeZoneId);
    date::local_time<Ticks> time = local.Time();
    date::local_info info = zone->get_info(time);
    // In every case the offset in force just before the local time gives the answer: for a
    // unique time it is the only offset, in a gap the time is read with the offset before
    // the gap (which moves it forward by the gap's length), and in an overlap the first
    // offset gives the earlier instant.
    return date::sys_time<Ticks>{time.time_since_epoch() - info.first.offset};
}

LocalDateTime TimeZones::ToLocal(date::sys_time<Ticks> instant, const std::string& timeZoneId)
{
    const date::time_zone* zone = Find(timeZoneId);
    return LocalDateTime(zone->to_local(instant));
}

}  // namespace orbalt
