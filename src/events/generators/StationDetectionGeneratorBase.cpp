#include "events/generators/StationDetectionGeneratorBase.h"

#include "events/generators/StepFunction.h"

namespace orbalt {

std::optional<StationDetectionGeneratorBase::Station> StationDetectionGeneratorBase::FindSelectedStation(
    double t0, double t, const Body& body, const BodyPosition& previous, const BodyPosition& current)
{
    const StationSelection selection = Selection();
    return FindStation(t0, t, body, previous, current, selection != StationSelection::DirectOnly,
                       selection != StationSelection::RetrogradeOnly);
}

std::optional<StationDetectionGeneratorBase::Station> StationDetectionGeneratorBase::FindStation(
    double t0, double t, const Body& body, const BodyPosition& previous, const BodyPosition& current, bool retrograde,
    bool direct)
{
    const double s0 = previous.LongitudeSpeed;
    const double s1 = current.LongitudeSpeed;
    StationDirection direction;
    if (retrograde && StepFunction::RetrogradeStationOccurred(s0, s1))
        direction = StationDirection::Retrograde;
    else if (direct && StepFunction::DirectStationOccurred(s0, s1))
        direction = StationDirection::Direct;
    else
        return std::nullopt;
    const double root = ComputeEventTimeForMetricZeroCrossing(t0, t, body.Nbr(), 3, s0, s1, location_);
    return Station{direction, root, ephemeris_->GetBodyPos(body.Nbr(), root, location_)};
}

}  // namespace orbalt
