#pragma once

#include <span>
#include <stop_token>
#include <utility>
#include <vector>

#include "base/LocalDateTime.h"
#include "base/TaskFuture.h"
#include "ephemeris/Body.h"
#include "ephemeris/NatalRecord.h"
#include "events/Event.h"
#include "events/generators/AspectPairScan.h"
#include "events/generators/BodyPairsFactory.h"
#include "events/generators/TwoBodyAspectGeneratorBase.h"

namespace orbalt {

// What the aspect and the conjunction activations share: the exact aspects of an inner and
// an outer transiting body, found as the mundane aspects search finds them, set against
// the natal bodies' positions. Which aspects are sought between the two transiting bodies
// and what makes a natal body activated is the concrete search's.
class PairActivationsGeneratorBase : public TwoBodyAspectGeneratorBase {
public:
    using TwoBodyAspectGeneratorBase::TwoBodyAspectGeneratorBase;
    using NatalPositions = std::vector<std::pair<Body, BodyPosition>>;

    // The natal date-time is read in the natal record's zone; a zone the database does
    // not know, or an instant outside the supported range ("Natal Date"), fails the
    // returned future before anything is queued.
    TaskFuture<std::vector<Event>> GetAsync(NatalRecord natalRecord, LocalDateTime natalDateTime, double transitOrb,
                                            std::vector<Body> innerBodies, std::vector<Body> outerBodies,
                                            std::vector<double> aspectAngles, std::vector<Body> natalBodies,
                                            ProgressCallback progress, std::stop_token token);

    // The scan of one piece on the calling thread, appending to `events` (unsorted, no
    // intervals).
    virtual void FindEvents(const NatalRecord& natalRecord, const DateTimeUTC& natalInstant, double transitOrb,
                            const std::vector<Body>& innerBodies, const std::vector<Body>& outerBodies,
                            const std::vector<double>& aspectAngles, const std::vector<Body>& natalBodies,
                            const ScanPiece& piece, std::vector<Event>& events) = 0;

protected:
    // Takes the natal positions from the natal place, then scans the piece for the pairs of
    // the inner and outer bodies (the inner bodies set the step) for the exact instants of `pairAngles`,
    // calling onAspect(pair, angle, eventTime, inner, outer, natalPositions) at each.
    template <typename OnAspect>
    void ScanPairAspects(const NatalRecord& natalRecord, const DateTimeUTC& natalInstant,
                         const std::vector<Body>& innerBodies, const std::vector<Body>& outerBodies,
                         std::span<const double> pairAngles, const std::vector<Body>& natalBodies,
                         const ScanPiece& piece, OnAspect&& onAspect);
};

template <typename OnAspect>
void PairActivationsGeneratorBase::ScanPairAspects(const NatalRecord& natalRecord, const DateTimeUTC& natalInstant,
                                                   const std::vector<Body>& innerBodies,
                                                   const std::vector<Body>& outerBodies,
                                                   std::span<const double> pairAngles,
                                                   const std::vector<Body>& natalBodies, const ScanPiece& piece,
                                                   OnAspect&& onAspect)
{
    std::vector<BodyPair> pairs = BodyPairsFactory::GetAspectBodyPairs(innerBodies, outerBodies, *ephemeris_);
    const NatalPositions natalPositions =
        CalculateNatalPositionsFrom(natalRecord, natalBodies, natalInstant.JulianDayNbr());

    AspectPairScan scan(*this, std::move(pairs), pairAngles, piece.First());
    piece.Scan([&](double t0, double t) {
        scan.Step(t0, t,
                  [&](const BodyPair& pair, double angle, double eventTime, const BodyPosition& inner,
                      const BodyPosition& outer) { onAspect(pair, angle, eventTime, inner, outer, natalPositions); });
    });
}

}  // namespace orbalt
