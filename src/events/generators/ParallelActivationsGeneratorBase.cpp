/*
 * Searches for parallels and contraparallels of transiting pairs and sets each against the natal
 * bodies. GetAsync queues the search, and its callback runs FindEvents on a piece. FindEvents
 * fixes the pairs and natal positions, then scans; a crossing found goes to AddActivations, which
 * narrows it to an instant with ComputeMundaneParallelTime and compares declinations there. Events
 * are appended in the order found, without sorting.
 */
#include "events/generators/ParallelActivationsGeneratorBase.h"

#include <array>
#include <cmath>

#include "base/TaskFuture.h"
#include "events/generators/BodyPairsFactory.h"

namespace orbalt {

TaskFuture<std::vector<Event>> ParallelActivationsGeneratorBase::GetAsync(
    NatalRecord natalRecord, LocalDateTime natalDateTime, double transitOrb, std::vector<Body> innerBodies,
    std::vector<Body> outerBodies, std::vector<Body> natalBodies, ProgressCallback progress, std::stop_token token)
{
    // Must come before the call below, which moves innerBodies into the callback.
    const double step = ephemeris_->EphemerisBodies().StepSize(innerBodies);
    return RunSplitNatalSearch(
        std::move(natalRecord), natalDateTime, step, std::move(progress), std::move(token),
        [this, transitOrb, innerBodies = std::move(innerBodies), outerBodies = std::move(outerBodies),
         natalBodies = std::move(natalBodies)](const NatalRecord& natalRecord, const DateTimeUTC& natalMoment,
                                               const ScanPiece& piece, std::vector<Event>& events) {
            FindEvents(natalRecord, natalMoment, transitOrb, innerBodies, outerBodies, natalBodies, piece, events);
        });
}

void ParallelActivationsGeneratorBase::FindEvents(const NatalRecord& natalRecord, const DateTimeUTC& natalMoment,
                                                  double transitOrb, const std::vector<Body>& innerBodies,
                                                  const std::vector<Body>& outerBodies,
                                                  const std::vector<Body>& natalBodies, const ScanPiece& piece,
                                                  std::vector<Event>& events)
{
    const ParallelActivationEventFactory factory(ephemeris_->ReferencePlane());
    std::vector<BodyPair> pairs = BodyPairsFactory::GetAspectBodyPairs(innerBodies, outerBodies, *ephemeris_);

    // The natal positions stay fixed during the scan, so one set serves every step of the piece.
    const NatalPositions natalPositions =
        CalculateNatalPositionsFrom(natalRecord, natalBodies, natalMoment.JulianDayNbr());

    // The event type and the crossing test must be chosen together: with the wrong test the
    // bisection would look for the other kind of crossing. When the selection admits both kinds, a
    // step holding both calls back twice, and each crossing is timed on its own.
    ScanPairCrossings(std::move(pairs), piece,
                      [&](bool parallel, double previousTime, double t, const BodyPair& pair, const BodyPairPositions&,
                          const BodyPairPositions& previous) {
                          AddActivations(previousTime, t,
                                         parallel ? EventType::ParallelActivation : EventType::ContraparallelActivation,
                                         parallel ? &StepFunction::ParallelAspectOccurred
                                                  : &StepFunction::ContraParallelAspectOccurred,
                                         pair.First, pair.Second, previous.First, previous.Second, natalPositions,
                                         transitOrb, factory, events);
                      });
}

double ParallelActivationsGeneratorBase::ComputeMundaneParallelTime(double left, double right, int firstBodyNbr,
                                                                    int secondBodyNbr, double firstDeclinationAtLeft,
                                                                    double secondDeclinationAtLeft,
                                                                    CrossingTest crossingTest,
                                                                    const ILocation& observer)
{
    // Has to be the component that Latitude holds in the sampled positions, since the first test
    // compares the two sources with each other.
    constexpr int declinationComponent = 1;
    // About 43 microseconds. For a Julian day number near 2.46 million, neighbouring doubles are
    // about 4.7e-10 apart, so a smaller tolerance might never be reached.
    constexpr double tolerance = 5e-10;
    // The left end moves with the bisection, and its declinations with it.
    double leftFirst = firstDeclinationAtLeft, leftSecond = secondDeclinationAtLeft;
    // Answers whether the crossing lies between the current left end and mid, and keeps state from
    // call to call, so it has to be called once per midpoint, in bisection order. With
    // declinations 10.0 and 10.4 at left and 10.1 and 10.2 at mid there is no crossing, and mid
    // becomes the left end. If the next midpoint gives 10.2 and 10.1, the order has flipped and
    // the crossing lies before it.
    auto crossedBy = [&](double mid) {
        double first = ephemeris_->GetBodyMetric(firstBodyNbr, declinationComponent, mid, observer);
        double second = ephemeris_->GetBodyMetric(secondBodyNbr, declinationComponent, mid, observer);
        if (crossingTest(leftFirst, leftSecond, first, second))
            return true;
        // Updated only on a miss; after a hit the left end stays where it is and the right end
        // moves in.
        leftFirst = first;
        leftSecond = second;
        return false;
    };
    return ComputeEventTimeGeneric(left, right, crossedBy, tolerance);
}

void ParallelActivationsGeneratorBase::AddActivations(double previousTime, double currentTime, EventType eventType,
                                                      CrossingTest crossingTest, const Body& firstBody,
                                                      const Body& secondBody, const BodyPosition& previousFirst,
                                                      const BodyPosition& previousSecond,
                                                      const NatalPositions& natalPositions, double transitOrb,
                                                      const ParallelActivationEventFactory& eventFactory,
                                                      std::vector<Event>& events)
{
    // Timed once for all natal bodies, before it is known whether one is in orb.
    const double eventTime =
        ComputeMundaneParallelTime(previousTime, currentTime, firstBody.Nbr(), secondBody.Nbr(), previousFirst.Latitude,
                                   previousSecond.Latitude, crossingTest, location_);
    // The order is first body, second body, natal body; the filter gets all three. The last slot
    // is a placeholder until the loop fills it.
    std::array<BodyPosition, 3> positions{ephemeris_->GetBodyPos(firstBody.Nbr(), eventTime, location_),
                                          ephemeris_->GetBodyPos(secondBody.Nbr(), eventTime, location_),
                                          BodyPosition{}};
    const DateTimeUTC eventDateTime(eventTime);
    // Also for a contraparallel it is the difference of declinations that activates: the
    // transiting body on the natal body's side of the equator.
    for (const auto& [natalBody, natalPosition] : natalPositions) {
        const double natal = natalPosition.Latitude;
        // One body in orb is enough, and the limit itself counts. With an orb of 1, transits at 10
        // and -10 and a natal declination of 9.5, the differences are 0.5 and 19.5, so the first
        // body activates it. The negated form also skips a NaN difference.
        if (!(transitOrb >= std::fabs(positions[0].Latitude - natal) ||
              transitOrb >= std::fabs(positions[1].Latitude - natal)))
            continue;
        // Must be set before the filter runs, or it would judge the placeholder or the preceding
        // natal body.
        positions[2] = natalPosition;
        if (HasFilter() && !ApplyFilter(eventTime, location_, positions))
            continue;
        events.push_back(eventFactory.BuildEvent(eventDateTime, location_.TimeZoneId(), eventType, firstBody,
                                                 positions[0], secondBody, positions[1], natalBody, natalPosition));
    }
}

}  // namespace orbalt
