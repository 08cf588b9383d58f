#include "events/generators/SpeedExtremaGenerator.h"

#include <algorithm>
#include <span>

#include "base/NumberFormat.h"
#include "ephemeris/DateTimeUTC.h"
#include "events/generators/StepFunction.h"

namespace orbalt {

double SpeedExtremaGenerator::ProcessIteration(double current, double previous, const Body& body,
                                               double previousAcceleration, double derivativeStep,
                                               const SpeedExtremumEventFactory& factory,
                                               std::vector<ExtremumCandidate>& events)
{
    const double acceleration = ephemeris_->GetBodyAcceleration(body.Nbr(), current, derivativeStep, location_);
    EventType eventType;
    if (StepFunction::SpeedMaximumOccurred(previousAcceleration, acceleration))
        eventType = EventType::SpeedMaximum;
    else if (previousAcceleration <= 0 && acceleration > 0)
        eventType = EventType::SpeedMinimum;
    else
        return acceleration;

    // The difference step shrinks with the bracket, so the acceleration stays local to it.
    auto accelerationAt = [&](double x, double low, double high) {
        return ephemeris_->GetBodyAcceleration(body.Nbr(), x, std::max(1e-8, 0.2 * (high - low)), location_);
    };
    const double root =
        ComputeEventTimeForZeroCrossing(previous, current, previousAcceleration, acceleration, accelerationAt);
    const BodyPosition position = ephemeris_->GetBodyPos(body.Nbr(), root, location_);
    if (HasFilter() && !ApplyFilter(root, location_, std::span<const BodyPosition>(&position, 1)))
        return acceleration;
    events.push_back({factory.BuildEvent(DateTimeUTC(root), location_.TimeZoneId(), eventType, body, position),
                      Rounding::Round(position.LongitudeSpeed, 5)});
    return acceleration;
}

}  // namespace orbalt
