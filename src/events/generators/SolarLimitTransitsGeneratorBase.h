#pragma once

#include <stop_token>
#include <vector>

#include "base/TaskFuture.h"
#include "ephemeris/Body.h"
#include "ephemeris/BodyPosition.h"
#include "events/Event.h"
#include "events/EventType.h"
#include "events/factories/SolarLimitTransitEventFactory.h"
#include "events/generators/EventGeneratorBase.h"

namespace orbalt {

// Crossings of the tropical limits, the Sun's greatest declinations +obliquity and
// -obliquity, by each body's declination (the Solar Limit Transits study always computes
// on the equatorial plane): a transit leaves the band between the limits, a return comes
// back into it. The concrete classes choose which limits they watch.
class SolarLimitTransitsGeneratorBase : public EventGeneratorBase {
public:
    using EventGeneratorBase::EventGeneratorBase;

    TaskFuture<std::vector<Event>> GetAsync(std::vector<Body> bodies, ProgressCallback progress,
                                            std::stop_token token);

    // Refines the instant in [previous, current] at which the declination equals the
    // threshold, applies the filter and adds the event.
    void CreateSolarLimitEvent(double current, double previous, const Body& body, double threshold,
                               double previousDeclination, orbalt::EventType eventType,
                               const SolarLimitTransitEventFactory& factory, std::vector<Event>& events);

protected:
    // The limits a generator watches: the concrete classes stand for one choice each, and
    // the study's generator factory picks the class.
    enum class LimitSelection { Both, NorthernOnly, SouthernOnly };
    virtual LimitSelection Selection() const = 0;

    void FindEvents(const std::vector<Body>& bodies, const ScanPiece& piece, std::vector<Event>& events);

    // The northern limit: a transit upward through +obliquity, then a return downward.
    void TestNorthernLimit(double current, double previous, const Body& body, double currentDeclination,
                           double previousDeclination, double obliquity,
                           const SolarLimitTransitEventFactory& factory, std::vector<Event>& events);
    // The southern limit: a transit downward through -obliquity, then a return upward.
    void TestSouthernLimit(double current, double previous, const Body& body, double currentDeclination,
                           double previousDeclination, double obliquity,
                           const SolarLimitTransitEventFactory& factory, std::vector<Event>& events);
};

}  // namespace orbalt
