#pragma once

#include "ephemeris/BodyPosition.h"
#include "events/EventType.h"
#include "events/factories/BalancedParallelEventFactory.h"
#include "events/generators/PairParallelsGeneratorBase.h"

namespace orbalt {

// Parallels and contraparallels of two moving bodies whose longitudes mirror each other
// about 0 Cancer or 0 Capricorn, within the orb, at the exact instant. The pairs and the
// scan are those of the mundane parallels.
class BalancedParallelsGeneratorBase
    : public PairParallelsGeneratorBase<BalancedParallelEventFactory, EventType::BalancedParallel,
                                        EventType::BalancedContraparallel> {
public:
    using PairParallelsGeneratorBase::PairParallelsGeneratorBase;

    // Degrees by which the two distances from the solstice point may differ.
    double Orb() const { return orb_; }
    void SetOrb(double orb) { orb_ = orb; }

    // Whether the longitudes lie on either side of 90 degrees (0 counting below, 180 above)
    // or of 270 degrees, at distances from it that differ by at most the orb. A body at 90 or
    // 270 itself is never balanced.
    static bool AreBalanced(double longitude1, double longitude2, double orb);
    // Whether one longitude lies in the half from 270 through 0 to 90 (ends excluded) and the
    // other does not.
    static bool AreOnOppositeSides(double longitude1, double longitude2);

protected:
    // Balanced and on opposite sides.
    bool Accepts(const BodyPosition& first, const BodyPosition& second) const override;

private:
    double orb_ = 0.0;
};

}  // namespace orbalt
