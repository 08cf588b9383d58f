#pragma once

#include <stop_token>
#include <vector>

#include "ephemeris/Body.h"
#include "ephemeris/NatalRecord.h"
#include "events/Event.h"
#include "events/generators/PairActivationsGeneratorBase.h"

namespace orbalt {

// Finds the aspects between an inner and an outer transiting body (as the mundane
// aspects search does) at whose exact instant either body stands within the transit orb
// of a natal body's position: one event per natal body in reach.
class AspectActivationsGenerator : public PairActivationsGeneratorBase {
public:
    using PairActivationsGeneratorBase::PairActivationsGeneratorBase;

    void FindEvents(const NatalRecord& natalRecord, const DateTimeUTC& natalInstant, double transitOrb,
                    const std::vector<Body>& innerBodies, const std::vector<Body>& outerBodies,
                    const std::vector<double>& aspectAngles, const std::vector<Body>& natalBodies,
                    const ScanPiece& piece, std::vector<Event>& events) override;
};

}  // namespace orbalt
