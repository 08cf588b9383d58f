/*
 * Resolves a natal date-time to UTC and wraps an early error as a failed future.
 */
#include "events/generators/NatalMoment.h"

#include "base/TaskFuture.h"
#include "base/TaskPromise.h"
#include "ephemeris/DateBounds.h"

namespace orbalt {

DateTimeUTC NatalMoment::Resolve(const NatalRecord& natalRecord, const LocalDateTime& natalDateTime)
{
    DateTimeUTC natal(natalDateTime, natalRecord.TimeZoneId());
    // The bounds are applied to the converted UTC instant, not to the local date.
    DateBounds::ThrowIfOutOfBounds(natal, "Natal Date");
    return natal;
}

TaskFuture<std::vector<Event>> NatalMoment::Refused(std::exception_ptr error)
{
    return TaskFuture<std::vector<Event>>::Failed(std::move(error));
}

}  // namespace orbalt
