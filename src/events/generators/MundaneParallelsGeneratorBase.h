#pragma once

#include <future>
#include <stop_token>
#include <vector>

#include "ephemeris/Body.h"
#include "ephemeris/BodyPosition.h"
#include "events/Event.h"
#include "events/EventType.h"
#include "events/factories/MundaneParallelEventFactory.h"
#include "events/generators/ParallelAspectGeneratorBase.h"

namespace orbalt {

// Parallels and contraparallels between the pairs formed from an inner and an outer list
// of moving bodies (each pair once, lower aspect rank first). The scan is shared; what a
// step of one pair yields is left to ProcessIteration.
class MundaneParallelsGeneratorBase : public ParallelAspectGeneratorBase {
public:
    using ParallelAspectGeneratorBase::ParallelAspectGeneratorBase;

    std::future<std::vector<Event>> GetAsync(std::vector<Body> innerBodies, std::vector<Body> outerBodies,
                                             ProgressCallback progress, std::stop_token token);

protected:
    // Examines one pair over the step from previousTime to currentTime and adds at most one
    // event.
    virtual void ProcessIteration(double currentTime, double previousTime, const Body& firstBody,
                                  const Body& secondBody, const BodyPosition& currentFirst,
                                  const BodyPosition& currentSecond, const BodyPosition& previousFirst,
                                  const BodyPosition& previousSecond, const MundaneParallelEventFactory& eventFactory,
                                  std::vector<Event>& events) = 0;

    // Takes both positions at the event time, runs the filter on them and adds the event.
    void AddEvent(double eventTime, EventType eventType, const Body& firstBody, const Body& secondBody,
                  const MundaneParallelEventFactory& eventFactory, std::vector<Event>& events);

private:
    void FindEvents(const std::vector<Body>& innerBodies, const std::vector<Body>& outerBodies,
                    std::vector<Event>& events, const ProgressCallback& progress, const std::stop_token& token);
};

}  // namespace orbalt
