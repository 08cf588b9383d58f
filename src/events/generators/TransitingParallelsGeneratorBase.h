#pragma once

#include <stop_token>
#include <vector>

#include "base/LocalDateTime.h"
#include "base/TaskFuture.h"
#include "ephemeris/Body.h"
#include "ephemeris/BodyPosition.h"
#include "ephemeris/NatalRecord.h"
#include "events/Event.h"
#include "events/EventType.h"
#include "events/factories/TransitingParallelEventFactory.h"
#include "events/generators/ParallelAspectGeneratorBase.h"

namespace orbalt {

// A transiting body reaching the fixed declination of a natal body (a transiting
// parallel), or its negative (a transiting contraparallel). Every transiting body is paired
// with every natal body, itself included. The natal chart is seen from the birth place, the
// transits from the study's location.
class TransitingParallelsGeneratorBase : public ParallelAspectGeneratorBase {
public:
    using ParallelAspectGeneratorBase::ParallelAspectGeneratorBase;

    // The natal date-time is read in the natal record's zone and must lie in the supported
    // range ("Natal Date"); otherwise the result carries the error and nothing is queued.
    TaskFuture<std::vector<Event>> GetAsync(NatalRecord natalRecord, LocalDateTime natalDateTime,
                                            std::vector<Body> transitingBodies, std::vector<Body> natalBodies,
                                            ProgressCallback progress, std::stop_token token);

private:
    // The instant in the step at which the transiting declination reaches the threshold.
    double ComputeThresholdTime(double previousTime, double currentTime, const Body& transitingBody, double threshold,
                                const BodyPosition& previousTransiting);

    // Takes the transiting position at the event time, runs the filter and adds the event.
    void AddEvent(double eventTime, EventType eventType, const Body& transitingBody, const Body& natalBody,
                  const BodyPosition& natalPosition, const TransitingParallelEventFactory& eventFactory,
                  std::vector<Event>& events);

    void FindEvents(const NatalRecord& natalRecord, const DateTimeUTC& natalMoment,
                    const std::vector<Body>& transitingBodies, const std::vector<Body>& natalBodies,
                    const ScanPiece& piece, std::vector<Event>& events);
};

}  // namespace orbalt
