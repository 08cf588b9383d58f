#pragma once

#include <exception>
#include <vector>

#include "base/LocalDateTime.h"
#include "base/TaskFuture.h"
#include "ephemeris/DateTimeUTC.h"
#include "ephemeris/NatalRecord.h"
#include "events/Event.h"

namespace orbalt {

// The natal instant of the searches that relate transits to a natal chart: the natal
// date-time read in the natal record's zone, which must lie in the supported range.
class NatalMoment {
public:
    // Raises the zone look-up's error, or an argument-out-of-range error named
    // "Natal Date" outside 0001-01-01 to 3500-01-01 UTC. NatalRecordRules::MomentRefusal
    // judges a moment the same way, for a form to refuse it before a run is started.
    static DateTimeUTC Resolve(const NatalRecord& natalRecord, const LocalDateTime& natalDateTime);

    // The result of a search refused before it was queued.
    static TaskFuture<std::vector<Event>> Refused(std::exception_ptr error);
};

}  // namespace orbalt
