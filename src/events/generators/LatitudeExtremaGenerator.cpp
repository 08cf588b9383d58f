#include "events/generators/LatitudeExtremaGenerator.h"

#include <span>

#include "base/NumberFormat.h"
#include "ephemeris/DateTimeUTC.h"
#include "events/generators/StepFunction.h"

namespace orbalt {

namespace {

constexpr int LatitudeSpeedComponent = 4;

}  // namespace

void LatitudeExtremaGenerator::ProcessIteration(const LatitudeExtremumEventFactory& factory,
                                                std::vector<ExtremumCandidate>& events, double previous,
                                                double current, const Body& body)
{
    const double speed0 = ephemeris_->GetBodyMetric(body.Nbr(), LatitudeSpeedComponent, previous, location_);
    const double speed1 = ephemeris_->GetBodyMetric(body.Nbr(), LatitudeSpeedComponent, current, location_);
    const bool equatorial = ephemeris_->ReferencePlane() == ReferencePlane::Equatorial;
    EventType eventType;
    if (StepFunction::LatitudeMaximumOccurred(speed0, speed1))
        eventType = equatorial ? EventType::DeclinationMaximum : EventType::LatitudeMaximum;
    else if (StepFunction::LatitudeMinimumOccurred(speed0, speed1))
        eventType = equatorial ? EventType::DeclinationMinimum : EventType::LatitudeMinimum;
    else
        return;

    const double root = ComputeEventTimeForMetricZeroCrossing(previous, current, body.Nbr(), LatitudeSpeedComponent,
                                                              speed0, speed1, location_);
    const BodyPosition position = ephemeris_->GetBodyPos(body.Nbr(), root, location_);
    if (HasFilter() && !ApplyFilter(root, location_, std::span<const BodyPosition>(&position, 1)))
        return;
    events.push_back({factory.BuildEvent(DateTimeUTC(root), location_.TimeZoneId(), eventType, body, position),
                      Rounding::Round(position.Latitude, 5)});
}

}  // namespace orbalt
