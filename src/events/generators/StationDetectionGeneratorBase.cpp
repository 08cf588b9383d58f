/*
 * Recognises a station from the longitude speeds at the two ends of a step and refines it to an
 * instant. FindSelectedStation turns the class's selection into two flags for FindStation, which
 * does the test, the search and the final position.
 */
#include "events/generators/StationDetectionGeneratorBase.h"

#include "events/generators/StepFunction.h"
#include "events/generators/TurnSearch.h"

namespace orbalt {

std::optional<StationDetectionGeneratorBase::Station> StationDetectionGeneratorBase::FindSelectedStation(
    double t0, double t, const Body& body, const BodyPosition& previous, const BodyPosition& current)
{
    const StationSelection selection = Selection();
    // Each flag excludes only the opposite choice, so Both sets the two of them, while
    // RetrogradeOnly gives true and false.
    return FindStation(t0, t, body, previous, current, selection != StationSelection::DirectOnly,
                       selection != StationSelection::RetrogradeOnly);
}

std::optional<StationDetectionGeneratorBase::Station> StationDetectionGeneratorBase::FindStation(
    double t0, double t, const Body& body, const BodyPosition& previous, const BodyPosition& current, bool retrograde,
    bool direct)
{
    const double s0 = previous.LongitudeSpeed;
    const double s1 = current.LongitudeSpeed;
    constexpr int LongitudeSpeedComponent = 3;
    StationDirection direction;
    bool (*turned)(double, double);
    // Speeds of 0.02 and -0.01 pass this test. Speeds of 0.02 and 0.01 pass neither, and the step
    // ends without a search.
    if (retrograde && StepFunction::RetrogradeStationOccurred(s0, s1)) {
        direction = StationDirection::Retrograde;
        // The search gets the same test that chose the direction, so both apply one crossing rule.
        turned = &StepFunction::RetrogradeStationOccurred;
    } else if (direct && StepFunction::DirectStationOccurred(s0, s1)) {
        direction = StationDirection::Direct;
        turned = &StepFunction::DirectStationOccurred;
    } else {
        return std::nullopt;
    }
    const std::optional<double> root = TurnSearch::Find(
        t0, t, s0, s1, turned,
        [&](double x) { return ephemeris_->GetBodyMetric(body.Nbr(), LongitudeSpeedComponent, x, location_); },
        [&](double a, double b, double fa, double fb) {
            return ComputeEventTimeForMetricZeroCrossing(a, b, body.Nbr(), LongitudeSpeedComponent, fa, fb, location_);
        });
    // A sign change between the samples is not enough: without a refined instant no station is
    // reported.
    if (!root)
        return std::nullopt;
    // Computed afresh at the root, since the samples belong to the ends of the step.
    return Station{direction, *root, ephemeris_->GetBodyPos(body.Nbr(), *root, location_)};
}

}  // namespace orbalt
