#pragma once

#include <stop_token>
#include <vector>

#include "base/TaskFuture.h"
#include "ephemeris/Body.h"
#include "ephemeris/BodyPosition.h"
#include "events/Event.h"
#include "events/EventType.h"
#include "events/factories/NodalTransitEventFactory.h"
#include "events/generators/EventGeneratorBase.h"

namespace orbalt {

// Crossings of the reference plane by each body: its latitude (its declination on the
// equatorial plane) passing through zero, upward at the ascending node, downward at the
// descending node. The concrete classes choose which of the two they report.
class NodalTransitsGeneratorBase : public EventGeneratorBase {
public:
    using EventGeneratorBase::EventGeneratorBase;

    TaskFuture<std::vector<Event>> GetAsync(std::vector<Body> bodies, ProgressCallback progress,
                                            std::stop_token token);

protected:
    // The nodes a generator reports: the concrete classes stand for one choice each, and
    // the study's generator factory picks the class.
    enum class NodeSelection { Both, AscendingOnly, DescendingOnly };
    virtual NodeSelection Selection() const = 0;

    void FindEvents(const std::vector<Body>& bodies, const ScanPiece& piece, std::vector<Event>& events);

    // Refines the crossing in [previous, current], applies the filter and adds the event.
    void AddTransit(double current, double previous, const Body& body, const BodyPosition& currentPosition,
                    const BodyPosition& previousPosition, orbalt::EventType eventType,
                    const NodalTransitEventFactory& factory, std::vector<Event>& events);
};

}  // namespace orbalt
