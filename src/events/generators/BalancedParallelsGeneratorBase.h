#pragma once

#include <future>
#include <stop_token>
#include <vector>

#include "ephemeris/Body.h"
#include "ephemeris/BodyPosition.h"
#include "events/Event.h"
#include "events/EventType.h"
#include "events/factories/BalancedParallelEventFactory.h"
#include "events/generators/ParallelAspectGeneratorBase.h"

namespace orbalt {

// Parallels and contraparallels of two moving bodies whose longitudes mirror each other
// about 0 Cancer or 0 Capricorn, within the orb, at the exact instant. The pairs and the
// scan are those of the mundane parallels; what a step of one pair yields is left to
// ProcessIteration.
class BalancedParallelsGeneratorBase : public ParallelAspectGeneratorBase {
public:
    using ParallelAspectGeneratorBase::ParallelAspectGeneratorBase;

    // Degrees by which the two distances from the solstice point may differ.
    double Orb() const { return orb_; }
    void SetOrb(double orb) { orb_ = orb; }

    std::future<std::vector<Event>> GetAsync(std::vector<Body> innerBodies, std::vector<Body> outerBodies,
                                             ProgressCallback progress, std::stop_token token);

    // Whether the longitudes lie on either side of 90 degrees (0 counting below, 180 above)
    // or of 270 degrees, at distances from it that differ by at most the orb. A body at 90 or
    // 270 itself is never balanced.
    static bool AreBalanced(double longitude1, double longitude2, double orb);
    // Whether one longitude lies in the half from 270 through 0 to 90 (ends excluded) and the
    // other does not.
    static bool AreOnOppositeSides(double longitude1, double longitude2);

protected:
    virtual void ProcessIteration(double currentTime, double previousTime, const Body& firstBody,
                                  const Body& secondBody, const BodyPosition& currentFirst,
                                  const BodyPosition& currentSecond, const BodyPosition& previousFirst,
                                  const BodyPosition& previousSecond, const BalancedParallelEventFactory& eventFactory,
                                  std::vector<Event>& events) = 0;

    // Takes both positions at the event time and adds the event when they are balanced and
    // pass the filter.
    void AddEventIfBalanced(double eventTime, EventType eventType, const Body& firstBody, const Body& secondBody,
                            const BalancedParallelEventFactory& eventFactory, std::vector<Event>& events);

private:
    void FindEvents(const std::vector<Body>& innerBodies, const std::vector<Body>& outerBodies,
                    std::vector<Event>& events, const ProgressCallback& progress, const std::stop_token& token);

    double orb_ = 0.0;
};

}  // namespace orbalt
