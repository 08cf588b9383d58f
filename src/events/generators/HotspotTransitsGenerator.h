#pragma once

#include <stop_token>
#include <vector>

#include "base/TaskFuture.h"
#include "ephemeris/Body.h"
#include "events/Event.h"
#include "events/generators/EventGeneratorBase.h"

namespace orbalt {

// Finds the instants at which bodies cross the user's critical degrees ("hotspots"), in
// either direction.
class HotspotTransitsGenerator : public EventGeneratorBase {
public:
    using EventGeneratorBase::EventGeneratorBase;

    // Each degree is matched in list order; a degree listed twice gives its events twice.
    TaskFuture<std::vector<Event>> GetAsync(std::vector<Body> bodies, std::vector<double> hotspotDegrees,
                                            ProgressCallback progress, std::stop_token token);

private:
    void FindEvents(const std::vector<Body>& bodies, const std::vector<double>& hotspotDegrees,
                    const ScanPiece& piece, std::vector<Event>& events);
};

}  // namespace orbalt
