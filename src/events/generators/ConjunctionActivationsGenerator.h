#pragma once

#include <future>
#include <stop_token>
#include <vector>

#include "base/LocalDateTime.h"
#include "ephemeris/Body.h"
#include "ephemeris/NatalRecord.h"
#include "events/Event.h"
#include "events/generators/TwoBodyAspectGeneratorBase.h"

namespace orbalt {

// Finds the conjunctions of an inner and an outer transiting body whose meeting point
// (the outer body's longitude) stands, within the transit orb, at one of the given
// directed angles from a natal body's position: Norm360(outer - natal) near the angle.
// The event carries the measured angle, not the listed one.
class ConjunctionActivationsGenerator : public TwoBodyAspectGeneratorBase {
public:
    using TwoBodyAspectGeneratorBase::TwoBodyAspectGeneratorBase;

    // The natal date-time is read in the natal record's zone; a zone the database does
    // not know, or an instant outside the supported range ("Natal Date"), fails the
    // returned future before anything is queued.
    std::future<std::vector<Event>> GetAsync(NatalRecord natalRecord, LocalDateTime natalDateTime, double transitOrb,
                                             std::vector<Body> innerBodies, std::vector<Body> outerBodies,
                                             std::vector<double> aspectAngles, std::vector<Body> natalBodies,
                                             ProgressCallback progress, std::stop_token token);

    // The scan on the calling thread, appending to `events` (unsorted, no intervals).
    void FindEvents(const NatalRecord& natalRecord, const DateTimeUTC& natalInstant, double transitOrb,
                    const std::vector<Body>& innerBodies, const std::vector<Body>& outerBodies,
                    const std::vector<double>& aspectAngles, const std::vector<Body>& natalBodies,
                    std::vector<Event>& events, const ProgressCallback& progress, const std::stop_token& token);
};

}  // namespace orbalt
