#include "events/generators/NatalMoment.h"

#include "ephemeris/DateBounds.h"

namespace orbalt {

DateTimeUTC NatalMoment::Resolve(const NatalRecord& natalRecord, const LocalDateTime& natalDateTime)
{
    DateTimeUTC natal(natalDateTime, natalRecord.TimeZoneId());
    DateBounds::ThrowIfOutOfBounds(natal, "Natal Date");
    return natal;
}

std::future<std::vector<Event>> NatalMoment::Refused(std::exception_ptr error)
{
    std::promise<std::vector<Event>> refused;
    refused.set_exception(error);
    return refused.get_future();
}

}  // namespace orbalt
