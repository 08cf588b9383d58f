/*
 * Finds the stations of a list of bodies. GetAsync passes the list to RunSplitBodiesSearch, which
 * runs FindEvents for a piece of the range. FindEvents compares a body's positions at both ends of
 * a step through FindSelectedStation, and AddStationEvent applies the filter and stores the event.
 */
#include "events/generators/MundaneStationsGeneratorBase.h"

#include <utility>

#include "base/TaskFuture.h"
#include "events/factories/MundaneStationEventFactory.h"

namespace orbalt {

TaskFuture<std::vector<Event>> MundaneStationsGeneratorBase::GetAsync(std::vector<Body> bodies,
                                                                      ProgressCallback progress,
                                                                      std::stop_token token)
{
    // The generic lambda forwards whatever the helper supplies as lvalues, so those arguments must
    // match FindEvents: the bodies, the piece and the event list.
    return RunSplitBodiesSearch(std::move(bodies), std::move(progress), std::move(token),
                                [this](auto&... arguments) { FindEvents(arguments...); });
}

void MundaneStationsGeneratorBase::FindEvents(const std::vector<Body>& bodies, const ScanPiece& piece,
                                              std::vector<Event>& events)
{
    SetObserverIfTopocentric();
    const MundaneStationEventFactory factory(ephemeris_->ReferencePlane());
    ScanBodies(piece, bodies,
               [&](double t0, double t, std::size_t i, const BodyPosition& current, const BodyPosition& previous) {
                   // The index i refers to the same list that was given to ScanBodies, which ties
                   // the positions to their body. A step yields at most one station for a body.
                   if (auto station = FindSelectedStation(t0, t, bodies[i], previous, current))
                       AddStationEvent(*station,
                                       station->Direction == StationDirection::Retrograde ? EventType::RetrogradeStation
                                                                                          : EventType::DirectStation,
                                       bodies[i], factory, events);
               });
}

void MundaneStationsGeneratorBase::AddStationEvent(const Station& station, EventType eventType, const Body& body,
                                                   const MundaneStationEventFactory& factory,
                                                   std::vector<Event>& events)
{
    // The filter expects a span of positions, so the single one is viewed as a span of length 1
    // without a copy.
    if (HasFilter() && !ApplyFilter(station.JulianDayNbr, location_,
                                    std::span<const BodyPosition>(&station.Position, 1)))
        return;
    events.push_back(factory.BuildEvent(DateTimeUTC(station.JulianDayNbr), location_.TimeZoneId(), eventType, body,
                                        station.Position));
}

}  // namespace orbalt
