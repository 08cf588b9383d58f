/*
 * Finds when transiting bodies cross the house cusps of a natal chart and which house each one
 * enters. GetAsync picks a step for the bodies and starts a split search that resolves the natal
 * instant; each piece then runs FindEvents. That method computes the fixed natal cusps, scans the
 * bodies against them, refines each crossing and adds the event if the filter accepts it.
 */
#include "events/generators/HouseIngressesGenerator.h"

#include <array>
#include <utility>

#include "base/TaskFuture.h"
#include "ephemeris/ZodiacMath.h"
#include "events/factories/HouseIngressEventFactory.h"

namespace orbalt {

TaskFuture<std::vector<Event>> HouseIngressesGenerator::GetAsync(NatalRecord natalRecord,
                                                                 const LocalDateTime& natalDateTime,
                                                                 std::vector<Body> transitingBodies,
                                                                 ProgressCallback progress, std::stop_token token)
{
    // Read before the call below, whose lambda moves the body list away: arguments are evaluated
    // in no fixed order, so a step computed among them could see an emptied list.
    const double step = ephemeris_->EphemerisBodies().StepSize(transitingBodies);
    return RunSplitNatalSearch(
        std::move(natalRecord), natalDateTime, step, std::move(progress), std::move(token),
        [this, transitingBodies = std::move(transitingBodies)](const NatalRecord& natalRecord,
                                                               const DateTimeUTC& natalInstant, const ScanPiece& piece,
                                                               std::vector<Event>& events) {
            FindEvents(natalRecord, natalInstant, transitingBodies, piece, events);
        });
}

void HouseIngressesGenerator::FindEvents(const NatalRecord& natalRecord, const DateTimeUTC& natalInstant,
                                         const std::vector<Body>& transitingBodies, const ScanPiece& piece,
                                         std::vector<Event>& events)
{
    const HouseIngressEventFactory factory(ephemeris_->ReferencePlane());

    // The cusps belong to the natal instant and the natal place, not to the study's location, so
    // they stay the same for the whole scan.
    const std::array<double, 12> cusps = SeenFromNatalPlace(
        natalRecord, [&] { return ephemeris_->GetHouseCusps(natalInstant.JulianDayNbr(), natalRecord, houseSystem_); });

    ScanBodiesSkipping(
        piece, transitingBodies, [](double, double) {}, LongitudeHorizons(*this, transitingBodies, cusps),
        [&](double t0, double t, std::size_t i, const BodyPosition& current, const BodyPosition& previous) {
            // Every cusp is tried at each step, since a body can pass more than one between two
            // samples; the events of a step are therefore added in cusp order.
            for (double cusp : cusps) {
                const auto crossing =
                    FindLongitudeCrossing(t0, t, transitingBodies[i].Nbr(), cusp, previous, current);
                if (!crossing)
                    continue;
                const auto& [root, position] = *crossing;
                int house = ZodiacMath::GetThresholdHouse(position.Longitude, cusps);
                // A body moving backward over the cusp of house 7 enters house 6. The negated test
                // also sends a NaN speed this way, while a speed of exactly zero counts as
                // forward.
                if (!(position.LongitudeSpeed >= 0))
                    house = ZodiacMath::GetPreviousHouse(house);
                // The filter sees the transiting body at the refined instant and from the study's
                // location, not from the natal place.
                if (HasFilter() && !ApplyFilter(root, location_, std::span<const BodyPosition>(&position, 1)))
                    continue;
                events.push_back(factory.BuildEvent(DateTimeUTC(root), location_.TimeZoneId(),
                                                    EventType::HouseIngress, transitingBodies[i], position,
                                                    cusp, house));
            }
        });
}

}  // namespace orbalt
