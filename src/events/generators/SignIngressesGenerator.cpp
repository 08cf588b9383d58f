#include "events/generators/SignIngressesGenerator.h"

#include <utility>

#include "events/factories/SignIngressEventFactory.h"

namespace orbalt {

const std::array<double, 12>& SignIngressesGenerator::SignBoundaries()
{
    static const std::array<double, 12> boundaries = {0, 30, 60, 90, 120, 150, 180, 210, 240, 270, 300, 330};
    return boundaries;
}

std::future<std::vector<Event>> SignIngressesGenerator::GetAsync(std::vector<Body> bodies, ProgressCallback progress,
                                                                 std::stop_token token)
{
    return RunBodiesSearch(std::move(bodies), std::move(progress), token,
                           [this](auto&... arguments) { FindEvents(arguments...); });
}

void SignIngressesGenerator::FindEvents(const std::vector<Body>& bodies, std::vector<Event>& events,
                                        const ProgressCallback& progress, const std::stop_token& token)
{
    SetObserverIfTopocentric();
    const double step = ephemeris_->EphemerisBodies().StepSize(bodies);
    const SignIngressEventFactory factory(ephemeris_->ReferencePlane());
    ScanDegreeCrossings(bodies, SignBoundaries(), step, factory, EventType::SignIngress, events, progress, token);
}

}  // namespace orbalt
