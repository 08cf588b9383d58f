#pragma once

#include <stop_token>
#include <vector>

#include "base/TaskFuture.h"
#include "ephemeris/Body.h"
#include "events/Event.h"
#include "events/generators/TwoBodyAspectGeneratorBase.h"

namespace orbalt {

// Finds the aspects between an inner and an outer body (as the mundane aspects search
// does) at whose exact instant either body stands within the transit orb of a hotspot
// degree: one event per hotspot degree in reach.
class AspectHotspotsGenerator : public TwoBodyAspectGeneratorBase {
public:
    using TwoBodyAspectGeneratorBase::TwoBodyAspectGeneratorBase;

    TaskFuture<std::vector<Event>> GetAsync(double transitOrb, std::vector<Body> innerBodies,
                                            std::vector<Body> outerBodies, std::vector<double> aspectAngles,
                                            std::vector<double> hotspotDegrees, ProgressCallback progress,
                                            std::stop_token token);

    // The scan on the calling thread, appending to `events` (unsorted, no intervals).
    void FindEvents(double transitOrb, const std::vector<Body>& innerBodies, const std::vector<Body>& outerBodies,
                    const std::vector<double>& aspectAngles, const std::vector<double>& hotspotDegrees,
                    const ScanPiece& piece, std::vector<Event>& events);
};

}  // namespace orbalt
