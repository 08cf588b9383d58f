/*
 * Searches a date range for the instants when two bodies' declinations become equal or opposite
 * while a third stands near the midpoint of their longitudes. GetAsync fixes the step and has the
 * range searched in pieces; for each piece FindEvents lists the triads and walks them step by
 * step. A crossing found between two steps is refined to an instant, and AddEventIfOnMidpoint then
 * decides on the third body and the filter. The pieces read orb_ and location_ from the generator
 * itself, so both must be settled before the search starts and left alone until it ends.
 */
#include "events/generators/MidpointParallelsGeneratorBase.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <utility>

#include "base/TaskFuture.h"
#include "ephemeris/ZodiacMath.h"
#include "events/generators/AdaptiveWalk.h"
#include "events/generators/BodyPairsFactory.h"
#include "events/generators/BodySampleCache.h"

namespace orbalt {

namespace {

using TriadPositions = std::array<BodyPosition, 3>;

}  // namespace

TaskFuture<std::vector<Event>> MidpointParallelsGeneratorBase::GetAsync(std::vector<Body> innerBodies,
                                                                        std::vector<Body> outerBodies,
                                                                        std::vector<Body> transitingBodies,
                                                                        ProgressCallback progress,
                                                                        std::stop_token token)
{
    // The fastest body of all three lists sets the step.
    const double step =
        ephemeris_->EphemerisBodies().StepSize(DistinctBodies({&innerBodies, &outerBodies, &transitingBodies}));
    // The step is worked out in a statement of its own because the lambda here moves the three
    // lists away. The lambda keeps only a plain this pointer, so the generator has to outlive the
    // pieces.
    return RunSplitSearch(step, std::move(progress), std::move(token),
                          [this, innerBodies = std::move(innerBodies), outerBodies = std::move(outerBodies),
                           transitingBodies = std::move(transitingBodies)](const ScanPiece& piece,
                                                                           std::vector<Event>& events) {
                              FindEvents(innerBodies, outerBodies, transitingBodies, piece, events);
                          });
}

std::vector<BodyTriad> MidpointParallelsGeneratorBase::GetMidpointTriads(const std::vector<Body>& innerBodies,
                                                                         const std::vector<Body>& outerBodies,
                                                                         const std::vector<Body>& transitingBodies,
                                                                         const Ephemeris& ephemeris)
{
    std::vector<BodyTriad> triads;
    // Bodies are compared by number. The pair (1, 4) with transiting bodies 1, 5 and 6 gives (1,
    // 4, 5) and (1, 4, 6); an empty transiting list gives no triads, and a body listed twice there
    // gives its triad twice.
    for (const BodyPair& pair : BodyPairsFactory::GetAspectBodyPairs(innerBodies, outerBodies, ephemeris))
        for (const Body& third : transitingBodies)
            if (third.Nbr() != pair.First.Nbr() && third.Nbr() != pair.Second.Nbr())
                triads.push_back({pair.First, pair.Second, third});
    return triads;
}

void MidpointParallelsGeneratorBase::FindEvents(const std::vector<Body>& innerBodies,
                                                const std::vector<Body>& outerBodies,
                                                const std::vector<Body>& transitingBodies, const ScanPiece& piece,
                                                std::vector<Event>& events)
{
    // Topocentric positions depend on the observer, so this comes before the first position is
    // read, and it is repeated for each piece.
    SetObserverIfTopocentric();
    const double start = piece.First();
    const MidpointParallelEventFactory factory(ephemeris_->ReferencePlane());
    // From here on a triad is known by its index in this list: the bounds, the sampler and the
    // walk all use it, so the list must keep its order during the scan.
    const std::vector<BodyTriad> triads = GetMidpointTriads(innerBodies, outerBodies, transitingBodies, *ephemeris_);

    // The scan reads only the first two bodies; the third is looked at afresh at the exact
    // instant. The fixed grid, kept as the reference, still samples all three.
    // The adaptive walk takes the first two from a BodySampleCache, since the triads woken at
    // a step share their bodies' positions at both of its ends.
    const bool sampleThird = scanMode_ == orbalt::ScanMode::FixedGrid;
    BodySampleCache samples(*ephemeris_, location_);
    auto sample = [&](std::size_t i, double t) {
        const BodyTriad& triad = triads[i];
        // The third slot is only a default BodyPosition here, so nothing in the scan may read
        // positions[2] as a real place.
        if (!sampleThird)
            return TriadPositions{samples.At(triad.First.Nbr(), t), samples.At(triad.Second.Nbr(), t), BodyPosition{}};
        return TriadPositions{ephemeris_->GetBodyPos(triad.First.Nbr(), t, location_),
                              ephemeris_->GetBodyPos(triad.Second.Nbr(), t, location_),
                              ephemeris_->GetBodyPos(triad.Third.Nbr(), t, location_)};
    };

    // In the adaptive mode a triad is not sampled while the declinations of its first two
    // bodies cannot have met (the third counts only at the exact instant): their difference
    // and their sum move at most by the two bodies' declination speed bounds added
    // (CrossingHorizon::LatitudeSpeedBound).
    std::vector<double> bounds(triads.size(), 0.0);
    if (scanMode_ == orbalt::ScanMode::Adaptive)
        for (std::size_t i = 0; i < triads.size(); ++i) {
            const double first = CrossingHorizon::LatitudeSpeedBound(*ephemeris_, triads[i].First);
            const double second = CrossingHorizon::LatitudeSpeedBound(*ephemeris_, triads[i].Second);
            // Both bounds are needed, since a body without one could close the gap faster than the
            // other's bound allows for; the entry then stays 0. With 0.4 and 0.6 degrees a day the
            // entry is 1.0, so a gap of 3 degrees cannot close in under 3 days.
            if (first > 0 && second > 0)
                bounds[i] = first + second;
        }
    const ParallelSelection selection = Selection();
    auto quietDays = [&](std::size_t i, const TriadPositions& positions, double) {
        const double toParallel = std::abs(positions[0].Latitude - positions[1].Latitude);
        const double toContraparallel = std::abs(positions[0].Latitude + positions[1].Latitude);
        // The gap must belong to the nearest crossing the generator reports, or the triad could
        // sleep through it. For declinations 12 and -9 the difference is 21 and the sum 3: a
        // parallels-only search uses 21, the other two use 3.
        const double gap = selection == ParallelSelection::ParallelsOnly        ? toParallel
                           : selection == ParallelSelection::ContraparallelsOnly ? toContraparallel
                                                                                  : std::min(toParallel, toContraparallel);
        return CrossingHorizon::QuietDays(gap, bounds[i]);
    };
    // Built once per piece, at the piece's first instant, and carried through all the steps of the
    // scan below.
    AdaptiveWalk<TriadPositions> walk(start, triads.size(), sample, quietDays);

    piece.Scan([&](double previousTime, double t) {
        walk.Step(previousTime, t, sample, quietDays,
                  [&](std::size_t i, const TriadPositions& now, const TriadPositions& before) {
                      const BodyTriad& triad = triads[i];
                      // Only the first two slots are read, which is what lets the adaptive sampler
                      // leave the third one empty.
                      ForSelectedCrossing(before[0].Latitude, before[1].Latitude, now[0].Latitude, now[1].Latitude,
                                          [&](bool parallel) {
                                              // The same flag picks the refinement and, below, the
                                              // event type, so an instant refined as a parallel
                                              // cannot be labelled a contraparallel.
                                              const double eventTime = ComputeEventTimeForCrossing(
                                                  parallel, previousTime, t, triad.First.Nbr(), triad.Second.Nbr(),
                                                  before[0].Latitude, before[1].Latitude, location_);
                                              AddEventIfOnMidpoint(eventTime,
                                                                   parallel ? EventType::MidpointParallel
                                                                            : EventType::MidpointContraparallel,
                                                                   triad.First, triad.Second, triad.Third, factory,
                                                                   events);
                                          });
                  });
    });
}

void MidpointParallelsGeneratorBase::AddEventIfOnMidpoint(double eventTime, EventType eventType, const Body& firstBody,
                                                          const Body& secondBody, const Body& thirdBody,
                                                          const MidpointParallelEventFactory& eventFactory,
                                                          std::vector<Event>& events)
{
    // Taken afresh at the refined instant, because the samples belong to the ends of the step. The
    // orb test, the filter and the event share these three, so the event carries the very
    // positions that were tested.
    const TriadPositions positions{ephemeris_->GetBodyPos(firstBody.Nbr(), eventTime, location_),
                                   ephemeris_->GetBodyPos(secondBody.Nbr(), eventTime, location_),
                                   ephemeris_->GetBodyPos(thirdBody.Nbr(), eventTime, location_)};
    // Only the near midpoint counts, not the one opposite it.
    const double midpoint = ZodiacMath::NearMidpoint(positions[0].Longitude, positions[1].Longitude);
    // For longitudes 350 and 20 the near midpoint is 5 and the opposite one 185. With an orb of 1,
    // a third body at 5.8 is kept and one at 184.8 is dropped.
    if (!ZodiacMath::IsAspecting(positions[2].Longitude, midpoint, 0.0, orb_))
        return;
    // The filter runs after the orb test, so it is spared the crossings that fail there. It gets
    // the positions in the order first, second, third body.
    if (HasFilter() && !ApplyFilter(eventTime, location_, positions))
        return;
    events.push_back(eventFactory.BuildEvent(DateTimeUTC(eventTime), location_.TimeZoneId(), eventType, firstBody,
                                             positions[0], secondBody, positions[1], thirdBody, positions[2]));
}

}  // namespace orbalt
