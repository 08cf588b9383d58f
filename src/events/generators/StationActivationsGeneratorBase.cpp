/*
 * Finds stations of transiting bodies that fall near natal points. GetAsync fixes the step size
 * and hands RunSplitNatalSearch a callback that runs FindEvents on a scan piece. FindEvents works
 * out the natal positions, walks the bodies through ScanBodies and tests each step for a selected
 * station. AddActivationEvents then compares a found station with the natal points and appends the
 * events to the piece's list.
 */
#include "events/generators/StationActivationsGeneratorBase.h"

#include <array>

#include "base/TaskFuture.h"
#include "ephemeris/ZodiacMath.h"
#include "events/factories/StationActivationEventFactory.h"

namespace orbalt {

TaskFuture<std::vector<Event>> StationActivationsGeneratorBase::GetAsync(
    NatalRecord natalRecord, const LocalDateTime& natalDateTime, double transitOrb, std::vector<Body> transitingBodies,
    std::vector<Body> natalBodies, ProgressCallback progress, std::stop_token token)
{
    // Has to be read before the capture below moves transitingBodies away.
    const double step = ephemeris_->EphemerisBodies().StepSize(transitingBodies);
    return RunSplitNatalSearch(
        std::move(natalRecord), natalDateTime, step, std::move(progress), std::move(token),
        [this, transitOrb, transitingBodies = std::move(transitingBodies), natalBodies = std::move(natalBodies)](
            const NatalRecord& natalRecord, const DateTimeUTC& natalInstant, const ScanPiece& piece,
            std::vector<Event>& events) {
            // The body lists belong to the callback, so the caller's copies need not last. The
            // generator is captured as a plain pointer and must outlive the callback.
            FindEvents(natalRecord, natalInstant, transitOrb, transitingBodies, natalBodies, piece, events);
        });
}

void StationActivationsGeneratorBase::FindEvents(const NatalRecord& natalRecord, const DateTimeUTC& natalInstant,
                                                 double transitOrb, const std::vector<Body>& transitingBodies,
                                                 const std::vector<Body>& natalBodies, const ScanPiece& piece,
                                                 std::vector<Event>& events)
{
    const StationActivationEventFactory factory(ephemeris_->ReferencePlane());

    // Natal positions do not change during the scan, so they are computed once here and shared by
    // all steps of the piece.
    const NatalPositions natalPositions =
        CalculateNatalPositionsFrom(natalRecord, natalBodies, natalInstant.JulianDayNbr());

    ScanBodies(piece, transitingBodies,
               [&](double t0, double t, std::size_t i, const BodyPosition& current, const BodyPosition& previous) {
                   const Body& body = transitingBodies[i];
                   // The station is already refined at this point, so its direction only picks the
                   // event type. The previous sample goes first because the sign change is read
                   // from t0 to t.
                   if (auto station = FindSelectedStation(t0, t, body, previous, current))
                       AddActivationEvents(*station,
                                           station->Direction == StationDirection::Retrograde
                                               ? EventType::RetrogradeStationActivation
                                               : EventType::DirectStationActivation,
                                           body, natalPositions, transitOrb, factory, events);
               });
}

void StationActivationsGeneratorBase::AddActivationEvents(const Station& station, EventType eventType,
                                                          const Body& body, const NatalPositions& natalPositions,
                                                          double transitOrb,
                                                          const StationActivationEventFactory& factory,
                                                          std::vector<Event>& events)
{
    for (const auto& [natalBody, natalPosition] : natalPositions) {
        // The negated form also skips a separation that is NaN, which a plain "greater than" test
        // would let through. With an orb of 1.0, a separation of 1.0 is kept and 1.01 is skipped.
        if (!(ZodiacMath::Separation(station.Position.Longitude, natalPosition.Longitude) <= transitOrb))
            continue;
        // The filter receives the transiting position first and the natal one second. It runs only
        // for points within the orb, so the rest cost no filter call.
        const std::array<BodyPosition, 2> positions = {station.Position, natalPosition};
        if (HasFilter() && !ApplyFilter(station.JulianDayNbr, location_, positions))
            continue;
        // The time is that of the station, not of a closest approach to the natal point, so one
        // station near several natal points gives several events with the same instant.
        events.push_back(factory.BuildEvent(DateTimeUTC(station.JulianDayNbr), location_.TimeZoneId(), eventType,
                                            body, station.Position, natalBody, natalPosition));
    }
}

}  // namespace orbalt
