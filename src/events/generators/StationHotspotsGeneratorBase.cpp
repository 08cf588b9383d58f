/*
 * Finds stations that fall near given degrees of longitude. GetAsync first passes the degrees
 * through ZodiacDegrees, then gives RunSplitBodiesSearch a callback that runs FindEvents on a scan
 * piece. FindEvents scans the bodies for selected stations, and AddHotspotEvents appends an event
 * for each degree that passes the orb and the filter.
 */
#include "events/generators/StationHotspotsGeneratorBase.h"

#include <span>
#include <utility>

#include "base/TaskFuture.h"
#include "ephemeris/ZodiacMath.h"
#include "events/factories/StationHotspotEventFactory.h"

namespace orbalt {

TaskFuture<std::vector<Event>> StationHotspotsGeneratorBase::GetAsync(std::vector<Body> bodies,
                                                                      std::vector<double> hotspotDegrees,
                                                                      double transitOrb, ProgressCallback progress,
                                                                      std::stop_token token)
{
    try {
        // An ArgumentError raised here reaches the caller through the returned future instead of
        // being thrown from GetAsync. Other exceptions are not caught.
        hotspotDegrees = ZodiacDegrees(std::move(hotspotDegrees), "hotspotDegrees");
    } catch (const ArgumentError&) {
        // The call to current_exception has to stay inside the handler, because outside it there
        // is no exception to return.
        return Refused(std::current_exception());
    }
    // The callback owns the list that ZodiacDegrees returned, not the caller's raw one. It holds
    // the generator as a plain pointer, so the generator must outlive it.
    return RunSplitBodiesSearch(std::move(bodies), std::move(progress), std::move(token),
                                [this, hotspotDegrees = std::move(hotspotDegrees), transitOrb](
                                    const std::vector<Body>& bodies, const ScanPiece& piece,
                                    std::vector<Event>& events) {
                                    FindEvents(bodies, hotspotDegrees, transitOrb, piece, events);
                                });
}

void StationHotspotsGeneratorBase::FindEvents(const std::vector<Body>& bodies,
                                              const std::vector<double>& hotspotDegrees, double transitOrb,
                                              const ScanPiece& piece, std::vector<Event>& events)
{
    // Runs at the start of each piece, ahead of the scan and of the refinements that query the
    // ephemeris.
    SetObserverIfTopocentric();
    const StationHotspotEventFactory factory(ephemeris_->ReferencePlane());
    ScanBodies(piece, bodies,
               [&](double t0, double t, std::size_t i, const BodyPosition& current, const BodyPosition& previous) {
                   // One call yields at most one station per body and step, however many degrees
                   // are listed. The degrees are looked at only after a station is found.
                   if (auto station = FindSelectedStation(t0, t, bodies[i], previous, current))
                       AddHotspotEvents(*station,
                                        station->Direction == StationDirection::Retrograde
                                            ? EventType::RetrogradeStationHotspot
                                            : EventType::DirectStationHotspot,
                                        bodies[i], hotspotDegrees, transitOrb, factory, events);
               });
}

void StationHotspotsGeneratorBase::AddHotspotEvents(const Station& station, EventType eventType, const Body& body,
                                                    const std::vector<double>& hotspotDegrees, double transitOrb,
                                                    const StationHotspotEventFactory& factory,
                                                    std::vector<Event>& events)
{
    for (double degree : hotspotDegrees) {
        // A separation equal to the orb counts. Writing the test as a negation makes a NaN
        // separation fail it, so such a degree is skipped.
        if (!(ZodiacMath::Separation(station.Position.Longitude, degree) <= transitOrb))
            continue;
        // The span views the station's position in place, as a list of one. The degree is not
        // passed, so the filter judges the station alone and gets the same input for each degree
        // within the orb.
        if (HasFilter() &&
            !ApplyFilter(station.JulianDayNbr, location_, std::span<const BodyPosition>(&station.Position, 1)))
            continue;
        events.push_back(factory.BuildEvent(DateTimeUTC(station.JulianDayNbr), location_.TimeZoneId(), eventType,
                                            body, station.Position, degree));
    }
}

}  // namespace orbalt
