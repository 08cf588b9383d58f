#include "events/generators/SignIngressesGenerator.h"

#include <utility>

#include "base/TaskFuture.h"
#include "events/factories/SignIngressEventFactory.h"

namespace orbalt {

const std::array<double, 12>& SignIngressesGenerator::SignBoundaries()
{
    static const std::array<double, 12> boundaries = {0, 30, 60, 90, 120, 150, 180, 210, 240, 270, 300, 330};
    return boundaries;
}

TaskFuture<std::vector<Event>> SignIngressesGenerator::GetAsync(std::vector<Body> bodies, ProgressCallback progress,
                                                                std::stop_token token)
{
    return RunSplitBodiesSearch(std::move(bodies), std::move(progress), std::move(token),
                                [this](auto&... arguments) { FindEvents(arguments...); });
}

void SignIngressesGenerator::FindEvents(const std::vector<Body>& bodies, const ScanPiece& piece,
                                        std::vector<Event>& events)
{
    SetObserverIfTopocentric();
    const SignIngressEventFactory factory(ephemeris_->ReferencePlane());
    ScanDegreeCrossings(piece, bodies, SignBoundaries(), factory, EventType::SignIngress, events);
}

}  // namespace orbalt
