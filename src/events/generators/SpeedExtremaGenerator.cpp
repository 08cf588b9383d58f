#include "events/generators/SpeedExtremaGenerator.h"

#include <algorithm>
#include <optional>
#include <span>

#include "base/NumberFormat.h"
#include "ephemeris/DateTimeUTC.h"
#include "events/generators/StepFunction.h"
#include "events/generators/TurnSearch.h"

namespace orbalt {

double SpeedExtremaGenerator::ProcessIteration(double current, double previous, const Body& body,
                                               double previousAcceleration, double derivativeStep,
                                               const SpeedExtremumEventFactory& factory,
                                               std::vector<ExtremumCandidate>& events)
{
    const double acceleration = ephemeris_->GetBodyAcceleration(body.Nbr(), current, derivativeStep, location_);
    const auto rises = [](double before, double after) { return before <= 0 && after > 0; };
    EventType eventType;
    bool (*turned)(double, double);
    if (StepFunction::SpeedMaximumOccurred(previousAcceleration, acceleration)) {
        eventType = EventType::SpeedMaximum;
        turned = &StepFunction::SpeedMaximumOccurred;
    } else if (rises(previousAcceleration, acceleration)) {
        eventType = EventType::SpeedMinimum;
        turned = rises;
    } else {
        return acceleration;
    }

    // The difference step shrinks with the bracket, so the acceleration stays local to it.
    auto accelerationAt = [&](double x, double low, double high) {
        return ephemeris_->GetBodyAcceleration(body.Nbr(), x, std::max(1e-8, 0.2 * (high - low)), location_);
    };
    // Held against the acceleration over half the short interval: it reaches no jump a short
    // interval away, and across one it takes in the jump's whole step.
    const double checkStep = TurnSearch::ShortInterval(previous, current) / 2.0;
    const std::optional<double> turn = TurnSearch::Find(
        previous, current, previousAcceleration, acceleration, turned,
        [&](double x) { return ephemeris_->GetBodyAcceleration(body.Nbr(), x, checkStep, location_); },
        [&](double a, double b, double fa, double fb) {
            return ComputeEventTimeForZeroCrossing(a, b, fa, fb, accelerationAt);
        });
    if (!turn)
        return acceleration;
    const double root = *turn;
    const BodyPosition position = ephemeris_->GetBodyPos(body.Nbr(), root, location_);
    if (HasFilter() && !ApplyFilter(root, location_, std::span<const BodyPosition>(&position, 1)))
        return acceleration;
    events.push_back({factory.BuildEvent(DateTimeUTC(root), location_.TimeZoneId(), eventType, body, position),
                      Rounding::Round(position.LongitudeSpeed, 5)});
    return acceleration;
}

}  // namespace orbalt
