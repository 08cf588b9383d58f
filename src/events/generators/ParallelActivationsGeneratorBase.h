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
#include "events/factories/ParallelActivationEventFactory.h"
#include "events/generators/ParallelAspectGeneratorBase.h"

namespace orbalt {

// Parallels and contraparallels of two transiting bodies at which either body stands within
// the transit orb of a natal body's declination: the transiting parallel activates that
// natal point. The pairs and the scan are those of the balanced parallels; crossings are
// timed by bisection on the crossing test itself. The natal chart is seen from the birth
// place, the transits from the study's location.
class ParallelActivationsGeneratorBase : public ParallelAspectGeneratorBase {
public:
    using ParallelAspectGeneratorBase::ParallelAspectGeneratorBase;

    using NatalPositions = std::vector<std::pair<Body, BodyPosition>>;
    // Whether a crossing happened between two samples of two declinations.
    using CrossingTest = bool (*)(double previousFirst, double previousSecond, double currentFirst,
                                  double currentSecond);

    // The natal date-time is read in the natal record's zone and must lie in the supported
    // range ("Natal Date"); otherwise the result carries the error and nothing is queued.
    TaskFuture<std::vector<Event>> GetAsync(NatalRecord natalRecord, LocalDateTime natalDateTime, double transitOrb,
                                            std::vector<Body> innerBodies, std::vector<Body> outerBodies,
                                            std::vector<Body> natalBodies, ProgressCallback progress,
                                            std::stop_token token);

    // The instant in [left, right] at which the crossing test fires, by halving the bracket
    // until it is narrower than 5e-10 day; the declinations at left are the sampled ones.
    double ComputeMundaneParallelTime(double left, double right, int firstBodyNbr, int secondBodyNbr,
                                      double firstDeclinationAtLeft, double secondDeclinationAtLeft,
                                      CrossingTest crossingTest, const ILocation& observer);

private:
    // Times the crossing the test found in the step and adds one event per natal body within
    // the transit orb of either transiting declination at that instant.
    void AddActivations(double previousTime, double currentTime, EventType eventType, CrossingTest crossingTest,
                        const Body& firstBody, const Body& secondBody, const BodyPosition& previousFirst,
                        const BodyPosition& previousSecond, const NatalPositions& natalPositions, double transitOrb,
                        const ParallelActivationEventFactory& eventFactory, std::vector<Event>& events);

    void FindEvents(const NatalRecord& natalRecord, const DateTimeUTC& natalMoment, double transitOrb,
                    const std::vector<Body>& innerBodies, const std::vector<Body>& outerBodies,
                    const std::vector<Body>& natalBodies, const ScanPiece& piece, std::vector<Event>& events);
};

}  // namespace orbalt
