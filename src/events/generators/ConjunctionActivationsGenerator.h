#pragma once

#include <stop_token>
#include <vector>

#include "ephemeris/Body.h"
#include "ephemeris/NatalRecord.h"
#include "events/Event.h"
#include "events/generators/PairActivationsGeneratorBase.h"

namespace orbalt {

// Finds the conjunctions of an inner and an outer transiting body whose meeting point
// (the outer body's longitude) stands, within the transit orb, at one of the given
// directed angles from a natal body's position: Norm360(outer - natal) near the angle.
// The event carries the measured angle, not the listed one.
class ConjunctionActivationsGenerator : public PairActivationsGeneratorBase {
public:
    using PairActivationsGeneratorBase::PairActivationsGeneratorBase;

    void FindEvents(const NatalRecord& natalRecord, const DateTimeUTC& natalInstant, double transitOrb,
                    const std::vector<Body>& innerBodies, const std::vector<Body>& outerBodies,
                    const std::vector<double>& aspectAngles, const std::vector<Body>& natalBodies,
                    const ScanPiece& piece, std::vector<Event>& events) override;
};

}  // namespace orbalt
