#include "events/generators/SignIngressesGenerator.h"

#include <utility>

#include "events/factories/SignIngressEventFactory.h"
#include "events/generators/StepFunction.h"

namespace orbalt {

const std::array<double, 12>& SignIngressesGenerator::SignBoundaries()
{
    static const std::array<double, 12> boundaries = {0, 30, 60, 90, 120, 150, 180, 210, 240, 270, 300, 330};
    return boundaries;
}

std::future<std::vector<Event>> SignIngressesGenerator::GetAsync(std::vector<Body> bodies, ProgressCallback progress,
                                                                 std::stop_token token)
{
    return RunSearch(
        [this, bodies = std::move(bodies), progress = std::move(progress), token](std::vector<Event>& events) {
            FindEvents(bodies, events, progress, token);
        },
        token);
}

void SignIngressesGenerator::FindEvents(const std::vector<Body>& bodies, std::vector<Event>& events,
                                        const ProgressCallback& progress, const std::stop_token& token)
{
    SetObserverIfTopocentric();
    const double step = ephemeris_->EphemerisBodies().StepSize(bodies);
    const SignIngressEventFactory factory(ephemeris_->ReferencePlane());
    std::vector<BodyPosition> previous = GetBodyPositions(start_.JulianDayNbr(), bodies, location_);
    std::vector<BodyPosition> current(bodies.size());

    ScanSteps(step, events, progress, token, [&](double t0, double t) {
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            const int bodyNbr = bodies[i].Nbr();
            current[i] = ephemeris_->GetBodyPos(bodyNbr, t, location_);
            for (double boundary : SignBoundaries()) {
                if (!StepFunction::AspectOccurred(previous[i].Longitude, boundary, current[i].Longitude, boundary, 0.0))
                    continue;
                double root = ComputeEventTimeForMetricThreshold(t0, t, bodyNbr, 0, boundary, previous[i].Longitude,
                                                                 location_, true);
                BodyPosition position = ephemeris_->GetBodyPos(bodyNbr, root, location_);
                if (HasFilter() && !ApplyFilter(root, location_, std::span<const BodyPosition>(&position, 1)))
                    continue;
                events.push_back(factory.BuildEvent(DateTimeUTC(root), location_.TimeZoneId(), EventType::SignIngress,
                                                    bodies[i], position, boundary));
            }
        }
        std::swap(previous, current);
    });
}

}  // namespace orbalt
