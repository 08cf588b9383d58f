#include "events/generators/NodalTransitsGeneratorBase.h"

#include <span>
#include <utility>

#include "ephemeris/DateTimeUTC.h"
#include "events/generators/StepFunction.h"

namespace orbalt {

namespace {

constexpr int LatitudeComponent = 1;

}  // namespace

std::future<std::vector<Event>> NodalTransitsGeneratorBase::GetAsync(std::vector<Body> bodies,
                                                                     ProgressCallback progress,
                                                                     std::stop_token token)
{
    return RunSplitBodiesSearch(std::move(bodies), std::move(progress), std::move(token),
                                [this](auto&... arguments) { FindEvents(arguments...); });
}

void NodalTransitsGeneratorBase::FindEvents(const std::vector<Body>& bodies, const ScanPiece& piece,
                                            std::vector<Event>& events)
{
    SetObserverIfTopocentric();
    const NodalTransitEventFactory factory(ephemeris_->ReferencePlane());
    // Every sample of the grid is taken, in both scan modes. A nodal transit is the body's
    // latitude passing zero, and nothing bounds how fast a latitude moves: the body table
    // bounds only the longitude's speed, and a planet near its station moves in latitude
    // while its longitude stands still. Nor would the body's and the node's longitudes do:
    // seen from the Earth, a planet's latitude passes zero away from its orbit's node.
    ScanBodies(piece, bodies,
               [&](double t0, double t, std::size_t i, const BodyPosition& current, const BodyPosition& previous) {
                   // The ascending node is tested first.
                   const NodeSelection selection = Selection();
                   if (selection != NodeSelection::DescendingOnly &&
                       StepFunction::AscendingNodeTransitOccurred(previous.Latitude, current.Latitude))
                       AddTransit(t, t0, bodies[i], current, previous, EventType::AscendingNodeTransit, factory,
                                  events);
                   else if (selection != NodeSelection::AscendingOnly &&
                            StepFunction::DescendingNodeTransitOccurred(previous.Latitude, current.Latitude))
                       AddTransit(t, t0, bodies[i], current, previous, EventType::DescendingNodeTransit, factory,
                                  events);
               });
}

void NodalTransitsGeneratorBase::AddTransit(double current, double previous, const Body& body,
                                            const BodyPosition& currentPosition,
                                            const BodyPosition& previousPosition, orbalt::EventType eventType,
                                            const NodalTransitEventFactory& factory, std::vector<Event>& events)
{
    const double root =
        ComputeEventTimeForMetricZeroCrossing(previous, current, body.Nbr(), LatitudeComponent,
                                              previousPosition.Latitude, currentPosition.Latitude, location_);
    const BodyPosition position = ephemeris_->GetBodyPos(body.Nbr(), root, location_);
    if (HasFilter() && !ApplyFilter(root, location_, std::span<const BodyPosition>(&position, 1)))
        return;
    events.push_back(factory.BuildEvent(DateTimeUTC(root), location_.TimeZoneId(), eventType, body, position));
}

}  // namespace orbalt
