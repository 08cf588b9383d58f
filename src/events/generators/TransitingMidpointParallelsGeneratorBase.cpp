/*
 * Finds when two transiting bodies are parallel or contraparallel while their midpoint touches a
 * natal body. GetAsync hands FindEvents to the split search; FindEvents builds the pairs and the
 * natal positions, then lets ScanPairCrossings report the crossings. The time of a crossing is
 * solved first, and AddActivations then compares the midpoint at that time with the natal
 * longitudes. The orb is read while the search runs, so set it before GetAsync and leave it alone
 * until the result is there.
 */
#include "events/generators/TransitingMidpointParallelsGeneratorBase.h"

#include <array>

#include "base/TaskFuture.h"
#include "ephemeris/ZodiacMath.h"
#include "events/generators/BodyPairsFactory.h"

namespace orbalt {

TaskFuture<std::vector<Event>> TransitingMidpointParallelsGeneratorBase::GetAsync(
    NatalRecord natalRecord, LocalDateTime natalDateTime, std::vector<Body> innerBodies, std::vector<Body> outerBodies,
    std::vector<Body> natalBodies, ProgressCallback progress, std::stop_token token)
{
    // Both transiting lists set the step; the natal bodies do not move.
    const double step = ephemeris_->EphemerisBodies().StepSize(DistinctBodies({&innerBodies, &outerBodies}));
    // The lists are moved into the lambda, which is why the step is computed first. The captured
    // this must stay valid until the search ends.
    return RunSplitNatalSearch(
        std::move(natalRecord), natalDateTime, step, std::move(progress), std::move(token),
        [this, innerBodies = std::move(innerBodies), outerBodies = std::move(outerBodies),
         natalBodies = std::move(natalBodies)](const NatalRecord& natalRecord, const DateTimeUTC& natalMoment,
                                               const ScanPiece& piece, std::vector<Event>& events) {
            FindEvents(natalRecord, natalMoment, innerBodies, outerBodies, natalBodies, piece, events);
        });
}

void TransitingMidpointParallelsGeneratorBase::FindEvents(
    const NatalRecord& natalRecord, const DateTimeUTC& natalMoment, const std::vector<Body>& innerBodies,
    const std::vector<Body>& outerBodies, const std::vector<Body>& natalBodies, const ScanPiece& piece,
    std::vector<Event>& events)
{
    const TransitingMidpointParallelEventFactory factory(ephemeris_->ReferencePlane());
    std::vector<BodyPair> pairs = BodyPairsFactory::GetAspectBodyPairs(innerBodies, outerBodies, *ephemeris_);

    // The natal side is fixed, so it is computed once per piece and not per crossing.
    const NatalPositions natalPositions =
        CalculateNatalPositionsFrom(natalRecord, natalBodies, natalMoment.JulianDayNbr());

    // The current positions stay unnamed because the solver needs only the step's two times and
    // the previous declinations.
    ScanPairCrossings(std::move(pairs), piece,
                      [&](bool parallel, double previousTime, double t, const BodyPair& pair, const BodyPairPositions&,
                          const BodyPairPositions& previous) {
                          const double eventTime = ComputeEventTimeForCrossing(
                              parallel, previousTime, t, pair.First.Nbr(), pair.Second.Nbr(), previous.First.Latitude,
                              previous.Second.Latitude, location_);
                          AddActivations(eventTime,
                                         parallel ? EventType::TransitingMidpointParallel
                                                  : EventType::TransitingMidpointContraparallel,
                                         pair.First, pair.Second, natalPositions, factory, events);
                      });
}

void TransitingMidpointParallelsGeneratorBase::AddActivations(
    double eventTime, EventType eventType, const Body& firstBody, const Body& secondBody,
    const NatalPositions& natalPositions, const TransitingMidpointParallelEventFactory& eventFactory,
    std::vector<Event>& events)
{
    // The third slot is kept for the natal body and filled in the loop; the filter sees first,
    // second, natal in that order.
    std::array<BodyPosition, 3> positions{ephemeris_->GetBodyPos(firstBody.Nbr(), eventTime, location_),
                                          ephemeris_->GetBodyPos(secondBody.Nbr(), eventTime, location_),
                                          BodyPosition{}};
    // The midpoint is the same for all natal bodies, so it is taken once. Longitudes 350 and 20
    // give 5, the middle of the shorter arc.
    const double midpoint = ZodiacMath::NearMidpoint(positions[0].Longitude, positions[1].Longitude);
    const DateTimeUTC eventDateTime(eventTime);
    for (const auto& [natalBody, natalPosition] : natalPositions) {
        // A natal body exactly at the orb still counts; with the default orb of 0 only an exact
        // hit does.
        if (ZodiacMath::Separation(midpoint, natalPosition.Longitude) > orb_)
            continue;
        // Must precede the filter call, or the filter would judge the previous natal body.
        positions[2] = natalPosition;
        if (HasFilter() && !ApplyFilter(eventTime, location_, positions))
            continue;
        events.push_back(eventFactory.BuildEvent(eventDateTime, location_.TimeZoneId(), eventType, firstBody,
                                                 positions[0], secondBody, positions[1], natalBody, natalPosition));
    }
}

}  // namespace orbalt
