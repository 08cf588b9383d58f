#pragma once

#include <stop_token>
#include <vector>

#include "base/TaskFuture.h"
#include "ephemeris/Body.h"
#include "ephemeris/BodyPosition.h"
#include "events/Event.h"
#include "events/generators/StationDetectionGeneratorBase.h"

namespace orbalt {

class MundaneStationEventFactory;

// The stations of the study's bodies. The concrete classes choose which directions of
// station they report.
class MundaneStationsGeneratorBase : public StationDetectionGeneratorBase {
public:
    using StationDetectionGeneratorBase::StationDetectionGeneratorBase;

    TaskFuture<std::vector<Event>> GetAsync(std::vector<Body> bodies, ProgressCallback progress,
                                            std::stop_token token);

protected:
    // Applies the filter to the station and, when it passes, adds its event.
    void AddStationEvent(const Station& station, EventType eventType, const Body& body,
                         const MundaneStationEventFactory& factory, std::vector<Event>& events);

private:
    void FindEvents(const std::vector<Body>& bodies, const ScanPiece& piece, std::vector<Event>& events);
};

}  // namespace orbalt
