#pragma once

#include <future>
#include <stop_token>
#include <vector>

#include "ephemeris/Body.h"
#include "ephemeris/BodyPosition.h"
#include "events/Event.h"
#include "events/EventType.h"
#include "events/factories/MaximumElongationEventFactory.h"
#include "events/generators/EventGeneratorBase.h"

namespace orbalt {

// Greatest elongations of each body from the Sun: the turning points of the directed
// difference of their longitudes, where the two longitude speeds are equal. The body
// stands farthest west of the Sun where the relative speed turns from negative to positive,
// farthest east where it turns back. The scan steps one hour whatever the bodies; the
// concrete classes choose which side they report.
class MaximumElongationsGeneratorBase : public EventGeneratorBase {
public:
    using EventGeneratorBase::EventGeneratorBase;

    static constexpr double ScanStep = 1.0 / 24.0;  // days

    std::future<std::vector<Event>> GetAsync(std::vector<Body> bodies, ProgressCallback progress,
                                             std::stop_token token);

protected:
    // The sides a generator reports: the concrete classes stand for one choice each, and
    // the study's generator factory picks the class.
    enum class SideSelection { Both, WesternOnly, EasternOnly };
    virtual SideSelection Selection() const = 0;

    void FindEvents(const std::vector<Body>& bodies, const ScanPiece& piece, std::vector<Event>& events);

    // The body's longitude speed minus the Sun's.
    static double RelativeSpeed(const BodyPosition& position, const BodyPosition& sunPosition)
    {
        return position.LongitudeSpeed - sunPosition.LongitudeSpeed;
    }

    // Refines the instant of equal speeds in [previous, current], applies the filter and
    // adds the event with the body's separation from the Sun.
    void AddElongation(double current, double previous, const Body& body, double previousRelativeSpeed,
                       double currentRelativeSpeed, orbalt::EventType eventType,
                       const MaximumElongationEventFactory& factory, std::vector<Event>& events);
};

}  // namespace orbalt
