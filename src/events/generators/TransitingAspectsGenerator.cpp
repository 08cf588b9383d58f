/*
 * Finds the exact moments at which transiting bodies reach given angles from natal positions that
 * stay fixed. GetAsync checks the angles, picks a step for the moving bodies and hands FindEvents
 * to the split search, which passes it a piece of the period. FindEvents computes the natal side
 * once, walks the piece with an AdaptiveWalk, and takes each crossing through a solved time, a
 * fresh position and the filter to an event. Results go only into the list it is given.
 */
#include "events/generators/TransitingAspectsGenerator.h"

#include <utility>

#include "base/TaskFuture.h"
#include "ephemeris/ZodiacMath.h"
#include "events/factories/TransitingAspectEventFactory.h"
#include "events/generators/AdaptiveWalk.h"
#include "events/generators/BodyPairsFactory.h"
#include "events/generators/StepFunction.h"

namespace orbalt {

TaskFuture<std::vector<Event>> TransitingAspectsGenerator::GetAsync(
    NatalRecord natalRecord, LocalDateTime natalDateTime, double transitOrb, std::vector<Body> transitingBodies,
    std::vector<Body> natalBodies, std::vector<double> aspectAngles, ProgressCallback progress, std::stop_token token)
{
    // An ArgumentError about the angles reaches the caller through the returned future, not as a
    // throw; other exceptions still propagate from here.
    try {
        aspectAngles = ZodiacDegrees(std::move(aspectAngles), "aspectAngles");
    } catch (const ArgumentError&) {
        return Refused(std::current_exception());
    }
    // Read before the list is moved into the lambda below. The natal bodies are left out because
    // they do not move.
    const double step = ephemeris_->EphemerisBodies().StepSize(transitingBodies);
    // The lambda holds a plain this, so the generator must outlive the search.
    return RunSplitNatalSearch(
        std::move(natalRecord), natalDateTime, step, std::move(progress), std::move(token),
        [this, transitOrb, transitingBodies = std::move(transitingBodies), natalBodies = std::move(natalBodies),
         aspectAngles = std::move(aspectAngles)](const NatalRecord& natalRecord, const DateTimeUTC& natalInstant,
                                                 const ScanPiece& piece, std::vector<Event>& events) {
            FindEvents(natalRecord, natalInstant, transitOrb, transitingBodies, natalBodies, aspectAngles, piece,
                       events);
        });
}

void TransitingAspectsGenerator::FindEvents(const NatalRecord& natalRecord, const DateTimeUTC& natalInstant,
                                            double /*transitOrb*/, const std::vector<Body>& transitingBodies,
                                            const std::vector<Body>& natalBodies,
                                            const std::vector<double>& aspectAngles, const ScanPiece& piece,
                                            std::vector<Event>& events)
{
    TransitingAspectEventFactory factory(ephemeris_->ReferencePlane());
    std::vector<BodyPair> pairs = BodyPairsFactory::GetTransitingBodyPairs(transitingBodies, natalBodies);

    auto natalPositions = CalculateNatalPositionsDictFrom(natalRecord, natalBodies, natalInstant.JulianDayNbr());

    // Only the transiting side of each entry changes; the natal side is fixed.
    const std::vector<BodyPairPositions> first =
        GetTransitingBodyPairPositions(piece.First(), natalPositions, pairs, location_);
    // The natal half comes from the first sample, so a new sample asks the ephemeris for one body
    // only.
    auto sample = [&](std::size_t i, double julDayNbr) {
        return BodyPairPositions{ephemeris_->GetBodyPos(pairs[i].First.Nbr(), julDayNbr, location_), first[i].Second};
    };

    // A pair is sampled only once its transiting body could have reached an aspect angle from
    // the natal point (CrossingHorizon); a step that needs it is tested on both of its grid
    // samples, so the aspects are those of the fixed grid.
    std::vector<LongitudeHorizons> horizons;
    horizons.reserve(pairs.size());
    // One horizon per pair, in the same order, so i means the same pair in pairs, first and
    // horizons.
    for (const BodyPair& pair : pairs)
        horizons.emplace_back(*this, std::span<const Body>(&pair.First, 1), aspectAngles);
    // The separation from the natal point moves as the transiting body does.
    auto quietDays = [&](std::size_t i, const BodyPairPositions& positions, double) {
        // Only the longitude becomes relative: transiting 10 and natal 350 give Norm360(-340) =
        // 20, which can be held against the aspect angles.
        BodyPosition separation = positions.First;
        separation.Longitude = ZodiacMath::Norm360(positions.First.Longitude - positions.Second.Longitude);
        return horizons[i](0, separation);
    };
    // The walk starts from positions already computed for piece.First(), so that time and first
    // belong together.
    AdaptiveWalk<BodyPairPositions> walk(
        piece.First(), pairs.size(), [&](std::size_t i, double) { return first[i]; }, quietDays);

    piece.Scan([&](double t0, double t) {
        walk.Step(t0, t, sample, quietDays,
                  [&](std::size_t i, const BodyPairPositions& current, const BodyPairPositions& previous) {
                      const BodyPair& pair = pairs[i];
                      // The callback receives the current sample before the previous one, while
                      // AspectOccurred wants the earlier longitude first.
                      const double longitude0 = previous.First.Longitude;
                      const double longitude1 = current.First.Longitude;
                      const BodyPosition& natal = previous.Second;
                      // There is no break after a hit: a step may cross several angles, and each
                      // crossing gives its own event.
                      for (double angle : aspectAngles) {
                          // The natal longitude stands for both ends of the step. With natal 100
                          // and angle 90, a body going from 189 to 191 crosses at 190.
                          if (!StepFunction::AspectOccurred(longitude0, natal.Longitude, longitude1, natal.Longitude,
                                                            angle))
                              continue;
                          double eventTime = ComputeEventTimeForTransitingAspect(t0, t, pair.First.Nbr(), angle,
                                                                                 longitude0, natal.Longitude, location_);
                          // The step's samples belong to its ends, so the position is taken again
                          // at the solved time, for the filter and the event alike.
                          BodyPosition transiting = ephemeris_->GetBodyPos(pair.First.Nbr(), eventTime, location_);
                          if (HasFilter()) {
                              const BodyPosition positions[] = {transiting, natal};
                              if (!ApplyFilter(eventTime, location_, positions))
                                  continue;
                          }
                          events.push_back(factory.BuildEvent(DateTimeUTC(eventTime), location_.TimeZoneId(),
                                                              EventType::TransitingAspect, pair.First, transiting,
                                                              angle, pair.Second, natal));
                      }
                  });
    });
}

}  // namespace orbalt
