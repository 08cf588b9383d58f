#pragma once

#include <stop_token>
#include <vector>

#include "base/TaskFuture.h"
#include "ephemeris/Body.h"
#include "events/Event.h"
#include "events/generators/EventGeneratorBase.h"

namespace orbalt {

// Follows each body through the range and reports every instant at which its net travel
// since the start (direct motion counted forward, retrograde backward) reaches a whole
// multiple of one of the arcs. The sign of an arc plays no part in the search; the event
// carries the arc as listed.
class MundaneArcsGenerator : public EventGeneratorBase {
public:
    using EventGeneratorBase::EventGeneratorBase;

    TaskFuture<std::vector<Event>> GetAsync(std::vector<Body> bodies, std::vector<double> arcs,
                                            ProgressCallback progress, std::stop_token token);

    // The search on the calling thread, appending to `events` (unsorted, no intervals).
    // An arc of 0 or one that is not a finite number, or an arc so small that its step
    // cannot advance the time, is an argument-out-of-range error named "arcs".
    void FindEvents(const std::vector<Body>& bodies, const std::vector<double>& arcs, std::vector<Event>& events,
                    const ProgressCallback& progress, const std::stop_token& token);
};

}  // namespace orbalt
