#include "events/generators/NodalTransitsGeneratorBase.h"

#include <cmath>
#include <span>
#include <utility>

#include "base/TaskFuture.h"
#include "ephemeris/DateTimeUTC.h"
#include "events/generators/StepFunction.h"

namespace orbalt {

namespace {

constexpr int LatitudeComponent = 1;

}  // namespace

TaskFuture<std::vector<Event>> NodalTransitsGeneratorBase::GetAsync(std::vector<Body> bodies,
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
    // A nodal transit is the body's latitude passing zero. In the adaptive mode a body is
    // not sampled while its latitude is too far from zero to reach it at the most it can
    // move (CrossingHorizon::LatitudeSpeedBound; the bodies' longitudes would not do: seen
    // from the Earth, a planet's latitude passes zero away from its orbit's node).
    const std::vector<double> bounds = LatitudeSpeedBounds(bodies);
    ScanBodiesSkipping(piece, bodies, [](double, double) {},
               [&](std::size_t i, const BodyPosition& position) {
                   return CrossingHorizon::QuietDays(std::abs(position.Latitude), bounds[i]);
               },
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
