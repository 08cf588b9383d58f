#pragma once

#include <stop_token>
#include <utility>
#include <vector>

#include "base/LocalDateTime.h"
#include "base/TaskFuture.h"
#include "ephemeris/Body.h"
#include "ephemeris/BodyPosition.h"
#include "ephemeris/NatalRecord.h"
#include "events/Event.h"
#include "events/EventType.h"
#include "events/factories/TransitingMidpointParallelEventFactory.h"
#include "events/generators/ParallelAspectGeneratorBase.h"

namespace orbalt {

// Parallels and contraparallels of two transiting bodies while the near midpoint of their
// longitudes stands within the orb of a natal body's longitude: the transiting parallel
// activates that natal point through its midpoint. The pairs and the scan are those of the
// balanced parallels; the natal chart is seen from the birth place, the transits from the
// study's location.
class TransitingMidpointParallelsGeneratorBase : public ParallelAspectGeneratorBase {
public:
    using ParallelAspectGeneratorBase::ParallelAspectGeneratorBase;

    using NatalPositions = std::vector<std::pair<Body, BodyPosition>>;

    // Degrees the natal body may stand from the midpoint.
    double Orb() const { return orb_; }
    void SetOrb(double orb) { orb_ = orb; }

    // The natal date-time is read in the natal record's zone and must lie in the supported
    // range ("Natal Date"); otherwise the result carries the error and nothing is queued.
    TaskFuture<std::vector<Event>> GetAsync(NatalRecord natalRecord, LocalDateTime natalDateTime,
                                            std::vector<Body> innerBodies, std::vector<Body> outerBodies,
                                            std::vector<Body> natalBodies, ProgressCallback progress,
                                            std::stop_token token);

private:
    // Takes both positions at the event time and adds one event per natal body within the orb
    // of their near midpoint that passes the filter.
    void AddActivations(double eventTime, EventType eventType, const Body& firstBody, const Body& secondBody,
                        const NatalPositions& natalPositions,
                        const TransitingMidpointParallelEventFactory& eventFactory, std::vector<Event>& events);

    void FindEvents(const NatalRecord& natalRecord, const DateTimeUTC& natalMoment,
                    const std::vector<Body>& innerBodies, const std::vector<Body>& outerBodies,
                    const std::vector<Body>& natalBodies, const ScanPiece& piece, std::vector<Event>& events);

    double orb_ = 0.0;
};

}  // namespace orbalt
