/*
 * Finds when a transiting body's declination, carried in the Latitude field, reaches that of a
 * natal body or its negative. GetAsync derives the step and hands FindEvents to the split search.
 * FindEvents fixes the natal side, lets an AdaptiveWalk pass over pairs that cannot cross yet, and
 * sends the others through ForSelectedCrossing. A hit goes to ComputeThresholdTime for its time
 * and then to AddEvent, which applies the filter and appends. The pairs, first, the bounds and the
 * walk share the index i, so their order must stay the same throughout.
 */
#include "events/generators/TransitingParallelsGeneratorBase.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <utility>

#include "base/TaskFuture.h"
#include "events/generators/AdaptiveWalk.h"
#include "events/generators/BodyPairsFactory.h"
#include "events/generators/BodySampleCache.h"

namespace orbalt {

TaskFuture<std::vector<Event>> TransitingParallelsGeneratorBase::GetAsync(
    NatalRecord natalRecord, LocalDateTime natalDateTime, std::vector<Body> transitingBodies,
    std::vector<Body> natalBodies, ProgressCallback progress, std::stop_token token)
{
    // Only the transiting bodies set the step, and it is read before their list is moved away
    // below.
    const double step = ephemeris_->EphemerisBodies().StepSize(transitingBodies);
    // The lambda keeps a plain this, so the generator must live until the search has ended.
    return RunSplitNatalSearch(
        std::move(natalRecord), natalDateTime, step, std::move(progress), std::move(token),
        [this, transitingBodies = std::move(transitingBodies), natalBodies = std::move(natalBodies)](
            const NatalRecord& natalRecord, const DateTimeUTC& natalMoment, const ScanPiece& piece,
            std::vector<Event>& events) {
            FindEvents(natalRecord, natalMoment, transitingBodies, natalBodies, piece, events);
        });
}

void TransitingParallelsGeneratorBase::FindEvents(const NatalRecord& natalRecord, const DateTimeUTC& natalMoment,
                                                  const std::vector<Body>& transitingBodies,
                                                  const std::vector<Body>& natalBodies, const ScanPiece& piece,
                                                  std::vector<Event>& events)
{
    const double start = piece.First();
    const TransitingParallelEventFactory factory(ephemeris_->ReferencePlane());
    const std::vector<BodyPair> pairs = BodyPairsFactory::GetTransitingBodyPairs(transitingBodies, natalBodies);

    const auto natalPositions = CalculateNatalPositionsDictFrom(natalRecord, natalBodies, natalMoment.JulianDayNbr());

    // Serves twice: First gives the walk its starting positions, and Second is the natal position
    // used at every later step.
    const std::vector<BodyPairPositions> first =
        GetTransitingBodyPairPositions(start, natalPositions, pairs, location_);

    // In the adaptive mode a pair is not sampled while the transiting declination is too far
    // from the natal one (or from its negative, for a contraparallel) to reach it at the
    // most it can move (CrossingHorizon::LatitudeSpeedBound). A step that ends later is
    // tested with the transiting positions at both of its grid samples. The pairs of one
    // transiting body woken at a step share its positions (BodySampleCache); the fixed grid,
    // kept as the reference, asks the ephemeris for every pair.
    std::vector<double> bounds(pairs.size(), 0.0);
    // Outside the adaptive mode the bounds keep their 0 and the ephemeris is not asked for them.
    if (scanMode_ == orbalt::ScanMode::Adaptive)
        for (std::size_t i = 0; i < pairs.size(); ++i)
            bounds[i] = CrossingHorizon::LatitudeSpeedBound(*ephemeris_, pairs[i].First);
    // Read once here, so the lambda below compares a plain value instead of making a virtual call
    // per sample.
    const ParallelSelection selection = Selection();
    auto quietDays = [&](std::size_t i, const BodyPosition& transiting, double) {
        const double natal = first[i].Second.Latitude;
        const double toParallel = std::abs(transiting.Latitude - natal);
        // The distance to the natal negative is a sum: natal 10 and transiting -7 stand 17 from a
        // parallel but only 3 from a contraparallel.
        const double toContraparallel = std::abs(transiting.Latitude + natal);
        // When both kinds are wanted the nearer one rules, since the larger gap could let a pair
        // sleep through a crossing. In the example above a parallels-only search takes 17, the
        // other two take 3.
        const double gap = selection == ParallelSelection::ParallelsOnly        ? toParallel
                           : selection == ParallelSelection::ContraparallelsOnly ? toContraparallel
                                                                                  : std::min(toParallel, toContraparallel);
        return CrossingHorizon::QuietDays(gap, bounds[i]);
    };
    // Local to this call, so the cached positions are not shared between pieces.
    BodySampleCache samples(*ephemeris_, location_);
    auto sample = [&](std::size_t i, double julDayNbr) {
        if (scanMode_ == orbalt::ScanMode::Adaptive)
            return samples.At(pairs[i].First.Nbr(), julDayNbr);
        return ephemeris_->GetBodyPos(pairs[i].First.Nbr(), julDayNbr, location_);
    };
    // The walk carries transiting positions only; the natal ones stay in first, as they never
    // change.
    AdaptiveWalk<BodyPosition> walk(
        start, pairs.size(), [&](std::size_t i, double) { return first[i].First; }, quietDays);

    piece.Scan([&](double previousTime, double t) {
        walk.Step(previousTime, t, sample, quietDays,
                  [&](std::size_t i, const BodyPosition& current, const BodyPosition& before) {
                      const BodyPair& pair = pairs[i];
                      const BodyPosition& natal = first[i].Second;
                      // The natal declination is given for both ends of the step because it does
                      // not move; the earlier transiting value goes first.
                      ForSelectedCrossing(before.Latitude, natal.Latitude, current.Latitude, natal.Latitude,
                                          [&](bool parallel) {
                                              // A contraparallel is the transiting declination
                                              // reaching the natal one's negative.
                                              const double eventTime = ComputeThresholdTime(
                                                  previousTime, t, pair.First,
                                                  parallel ? natal.Latitude : -natal.Latitude, before);
                                              AddEvent(eventTime,
                                                       parallel ? EventType::TransitingParallel
                                                                : EventType::TransitingContraparallel,
                                                       pair.First, pair.Second, natal, factory, events);
                                          });
                  });
    });
}

// Solves for the time in the step at which the transiting declination equals the threshold. The
// caller chooses the sign: for a natal -5 a parallel is sought at -5 and a contraparallel at 5.
double TransitingParallelsGeneratorBase::ComputeThresholdTime(double previousTime, double currentTime,
                                                              const Body& transitingBody, double threshold,
                                                              const BodyPosition& previousTransiting)
{
    // One side is fixed, so the event is where the transiting declination meets a level.
    constexpr int declinationComponent = 1;
    // The declination at the start of the step is passed in as already known, so
    // previousTransiting must be the sample taken at previousTime.
    return ComputeEventTimeForMetricThreshold(previousTime, currentTime, transitingBody.Nbr(), declinationComponent,
                                              threshold, previousTransiting.Latitude, location_, false);
}

void TransitingParallelsGeneratorBase::AddEvent(double eventTime, EventType eventType, const Body& transitingBody,
                                                const Body& natalBody, const BodyPosition& natalPosition,
                                                const TransitingParallelEventFactory& eventFactory,
                                                std::vector<Event>& events)
{
    // Taken at the solved time and not from the step's samples, because the event reports where
    // the body stands at the crossing.
    const std::array<BodyPosition, 2> positions{ephemeris_->GetBodyPos(transitingBody.Nbr(), eventTime, location_),
                                                natalPosition};
    // Without a filter every crossing is kept; with one, a refusal drops the event before it is
    // built.
    if (HasFilter() && !ApplyFilter(eventTime, location_, positions))
        return;
    events.push_back(eventFactory.BuildEvent(DateTimeUTC(eventTime), location_.TimeZoneId(), eventType, transitingBody,
                                             positions[0], natalBody, natalPosition));
}

}  // namespace orbalt
