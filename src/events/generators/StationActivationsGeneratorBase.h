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
#include "events/generators/StationDetectionGeneratorBase.h"

namespace orbalt {

class StationActivationEventFactory;

// Stations of transiting bodies within an orb of natal points. The concrete classes
// choose which directions of station they report.
class StationActivationsGeneratorBase : public StationDetectionGeneratorBase {
public:
    using StationDetectionGeneratorBase::StationDetectionGeneratorBase;

    // The natal date-time is local time in the natal record's own zone. A natal instant
    // outside the supported dates faults the returned future before anything is queued.
    TaskFuture<std::vector<Event>> GetAsync(NatalRecord natalRecord, const LocalDateTime& natalDateTime,
                                            double transitOrb, std::vector<Body> transitingBodies,
                                            std::vector<Body> natalBodies, ProgressCallback progress,
                                            std::stop_token token);

protected:
    using NatalPositions = std::vector<std::pair<Body, BodyPosition>>;

    // Adds an event for each natal point within the orb of the station (the orb itself
    // included) that the filter lets through, in natal-list order.
    void AddActivationEvents(const Station& station, EventType eventType, const Body& body,
                             const NatalPositions& natalPositions, double transitOrb,
                             const StationActivationEventFactory& factory, std::vector<Event>& events);

private:
    void FindEvents(const NatalRecord& natalRecord, const DateTimeUTC& natalInstant, double transitOrb,
                    const std::vector<Body>& transitingBodies, const std::vector<Body>& natalBodies,
                    const ScanPiece& piece, std::vector<Event>& events);
};

}  // namespace orbalt
