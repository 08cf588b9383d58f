#include "events/generators/HotspotTransitsGenerator.h"

#include <utility>

#include "ephemeris/ZodiacMath.h"
#include "events/factories/HotspotTransitEventFactory.h"
#include "events/generators/StepFunction.h"

namespace orbalt {

std::future<std::vector<Event>> HotspotTransitsGenerator::GetAsync(std::vector<Body> bodies,
                                                                   std::vector<double> hotspotDegrees,
                                                                   ProgressCallback progress, std::stop_token token)
{
    return RunSearch(
        [this, bodies = std::move(bodies), hotspotDegrees = std::move(hotspotDegrees), progress = std::move(progress),
         token](std::vector<Event>& events) { FindEvents(bodies, hotspotDegrees, events, progress, token); },
        token);
}

void HotspotTransitsGenerator::FindEvents(const std::vector<Body>& bodies, const std::vector<double>& hotspotDegrees,
                                          std::vector<Event>& events, const ProgressCallback& progress,
                                          const std::stop_token& token)
{
    SetObserverIfTopocentric();
    const double step = ephemeris_->EphemerisBodies().StepSize(bodies);
    const HotspotTransitEventFactory factory(ephemeris_->ReferencePlane());
    std::vector<BodyPosition> previous = GetBodyPositions(start_.JulianDayNbr(), bodies, location_);
    std::vector<BodyPosition> current(bodies.size());

    ScanSteps(step, events, progress, token, [&](double t0, double t) {
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            const int bodyNbr = bodies[i].Nbr();
            current[i] = ephemeris_->GetBodyPos(bodyNbr, t, location_);
            for (double listedDegree : hotspotDegrees) {
                // A degree is a point of the circle: -10 stands for 350 in the refinement
                // and in the row, as it does in the crossing test.
                const double degree = ZodiacMath::Norm360(listedDegree);
                if (!StepFunction::AspectOccurred(previous[i].Longitude, degree, current[i].Longitude, degree, 0.0))
                    continue;
                double root = ComputeEventTimeForMetricThreshold(t0, t, bodyNbr, 0, degree, previous[i].Longitude,
                                                                 location_, true);
                BodyPosition position = ephemeris_->GetBodyPos(bodyNbr, root, location_);
                if (HasFilter() && !ApplyFilter(root, location_, std::span<const BodyPosition>(&position, 1)))
                    continue;
                events.push_back(factory.BuildEvent(DateTimeUTC(root), location_.TimeZoneId(),
                                                    EventType::HotspotTransit, bodies[i], position, degree));
            }
        }
        std::swap(previous, current);
    });
}

}  // namespace orbalt
