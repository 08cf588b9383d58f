/*
 * Finds the instants at which a body's latitude, or its declination in the equatorial plane,
 * turns. Each call handles one step of one body: it compares the latitude speed at both ends,
 * refines a turn to an instant, and adds a candidate if the filter accepts it. The base supplies
 * the steps.
 */
#include "events/generators/LatitudeExtremaGenerator.h"

#include <optional>
#include <span>

#include "base/NumberFormat.h"
#include "ephemeris/DateTimeUTC.h"
#include "events/generators/StepFunction.h"
#include "events/generators/TurnSearch.h"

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
    // Remembers which test recognized the turn, so that the refinement below looks for the same
    // kind of extremum.
    bool (*turned)(double, double);
    // A latitude that grows and then shrinks, say with speeds 0.2 and -0.1, has passed a maximum;
    // the opposite change is a minimum.
    if (StepFunction::LatitudeMaximumOccurred(speed0, speed1)) {
        eventType = equatorial ? EventType::DeclinationMaximum : EventType::LatitudeMaximum;
        turned = &StepFunction::LatitudeMaximumOccurred;
    } else if (StepFunction::LatitudeMinimumOccurred(speed0, speed1)) {
        eventType = equatorial ? EventType::DeclinationMinimum : EventType::LatitudeMinimum;
        turned = &StepFunction::LatitudeMinimumOccurred;
    } else {
        return;
    }

    // An extremum of the latitude is a zero of its speed, so the search samples and solves for the
    // speed, reusing the two end values already computed.
    const std::optional<double> turn = TurnSearch::Find(
        previous, current, speed0, speed1, turned,
        [&](double x) { return ephemeris_->GetBodyMetric(body.Nbr(), LatitudeSpeedComponent, x, location_); },
        [&](double a, double b, double fa, double fb) {
            return ComputeEventTimeForMetricZeroCrossing(a, b, body.Nbr(), LatitudeSpeedComponent, fa, fb, location_);
        });
    // The search may find no turn inside the step, and then nothing is added.
    if (!turn)
        return;
    const double root = *turn;
    const BodyPosition position = ephemeris_->GetBodyPos(body.Nbr(), root, location_);
    if (HasFilter() && !ApplyFilter(root, location_, std::span<const BodyPosition>(&position, 1)))
        return;
    // The latitude, rounded to five decimals, travels beside the event in the candidate.
    events.push_back({factory.BuildEvent(DateTimeUTC(root), location_.TimeZoneId(), eventType, body, position),
                      Rounding::Round(position.Latitude, 5)});
}

}  // namespace orbalt
