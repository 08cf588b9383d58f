#pragma once

#include <stop_token>
#include <vector>

#include "base/TaskFuture.h"
#include "ephemeris/Body.h"
#include "ephemeris/BodyPosition.h"
#include "events/Event.h"
#include "events/EventType.h"
#include "events/factories/MidpointParallelEventFactory.h"
#include "events/generators/BodyTriad.h"
#include "events/generators/ParallelAspectGeneratorBase.h"

namespace orbalt {

// Parallels and contraparallels of two moving bodies while a third moving body stands on
// the near midpoint of their longitudes, within the orb. Each pair of the inner and outer
// lists (lower aspect rank first) is joined by every transiting body other than its own
// two; only the first two bodies' declinations decide the crossing.
class MidpointParallelsGeneratorBase : public ParallelAspectGeneratorBase {
public:
    using ParallelAspectGeneratorBase::ParallelAspectGeneratorBase;

    // Degrees the third body may stand from the midpoint.
    double Orb() const { return orb_; }
    void SetOrb(double orb) { orb_ = orb; }

    TaskFuture<std::vector<Event>> GetAsync(std::vector<Body> innerBodies, std::vector<Body> outerBodies,
                                            std::vector<Body> transitingBodies, ProgressCallback progress,
                                            std::stop_token token);

    // (pair first, pair second, transiting body) for every pair and every transiting body
    // that is not one of the pair's own.
    static std::vector<BodyTriad> GetMidpointTriads(const std::vector<Body>& innerBodies,
                                                    const std::vector<Body>& outerBodies,
                                                    const std::vector<Body>& transitingBodies,
                                                    const Ephemeris& ephemeris);

private:
    void FindEvents(const std::vector<Body>& innerBodies, const std::vector<Body>& outerBodies,
                    const std::vector<Body>& transitingBodies, const ScanPiece& piece, std::vector<Event>& events);

    // Takes the three positions at the event time and adds the event when the third body is
    // within the orb of the near midpoint and the filter passes.
    void AddEventIfOnMidpoint(double eventTime, EventType eventType, const Body& firstBody, const Body& secondBody,
                              const Body& thirdBody, const MidpointParallelEventFactory& eventFactory,
                              std::vector<Event>& events);

    double orb_ = 0.0;
};

}  // namespace orbalt
