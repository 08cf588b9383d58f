#pragma once

#include <stop_token>
#include <vector>

#include "base/LocalDateTime.h"
#include "base/TaskFuture.h"
#include "ephemeris/Body.h"
#include "ephemeris/NatalRecord.h"
#include "events/Event.h"
#include "events/generators/TwoBodyAspectGeneratorBase.h"

namespace orbalt {

// Finds the instants at which a transiting body stands at one of the given directed
// angles from a natal body's fixed position: Norm360(transiting - natal) equal to the
// angle. Every transiting body meets every natal body, itself included.
class TransitingAspectsGenerator : public TwoBodyAspectGeneratorBase {
public:
    using TwoBodyAspectGeneratorBase::TwoBodyAspectGeneratorBase;

    // The natal date-time is read in the natal record's zone; a zone the database does
    // not know, or an instant outside the supported range ("Natal Date"), fails the
    // returned future before anything is queued. The transit orb takes no part: every
    // exact aspect is reported.
    TaskFuture<std::vector<Event>> GetAsync(NatalRecord natalRecord, LocalDateTime natalDateTime, double transitOrb,
                                            std::vector<Body> transitingBodies, std::vector<Body> natalBodies,
                                            std::vector<double> aspectAngles, ProgressCallback progress,
                                            std::stop_token token);

    // The scan on the calling thread, appending to `events` (unsorted, no intervals). A
    // natal body listed twice is an argument error.
    void FindEvents(const NatalRecord& natalRecord, const DateTimeUTC& natalInstant, double transitOrb,
                    const std::vector<Body>& transitingBodies, const std::vector<Body>& natalBodies,
                    const std::vector<double>& aspectAngles, const ScanPiece& piece, std::vector<Event>& events);
};

}  // namespace orbalt
