#pragma once

#include <stop_token>
#include <vector>

#include "base/TaskFuture.h"
#include "ephemeris/Body.h"
#include "events/Event.h"
#include "events/generators/TwoBodyAspectGeneratorBase.h"

namespace orbalt {

// Finds the instants at which an inner and an outer body stand at one of the given
// directed aspect angles: Norm360(inner - outer) equal to the angle, so 90 and 270 are
// different aspects. A pair is searched only when its inner body ranks below its outer
// body, so a body listed on both sides meets each other body once.
class MundaneAspectsGenerator : public TwoBodyAspectGeneratorBase {
public:
    using TwoBodyAspectGeneratorBase::TwoBodyAspectGeneratorBase;

    TaskFuture<std::vector<Event>> GetAsync(std::vector<Body> innerBodies, std::vector<Body> outerBodies,
                                            std::vector<double> aspectAngles, ProgressCallback progress,
                                            std::stop_token token);

    // The scan on the calling thread, appending to `events` (unsorted, no intervals).
    void FindEvents(const std::vector<Body>& innerBodies, const std::vector<Body>& outerBodies,
                    const std::vector<double>& aspectAngles, const ScanPiece& piece, std::vector<Event>& events);
};

}  // namespace orbalt
