#pragma once

#include "base/NumberRule.h"

namespace orbalt {

// What an orb may be, in a study and in the defaults a study is made from, typed or stored:
// a finite number above 0, or 0 itself where a kind answers for an exact hit, and not above
// a whole circle. An orb outside it is kept as stored but keeps its study from running.
class OrbRules {
public:
    OrbRules() = delete;

    static constexpr double MaximumOrb = 360.0;

    static constexpr NumberRule Orb{0.0, false, MaximumOrb, true, "orb",
                                    "The orb must be a number above 0 and not above 360 degrees."};
    static constexpr NumberRule ExactOrb{0.0, true, MaximumOrb, true, "orb",
                                         "The orb must be a number from 0 (an exact hit) to 360 degrees."};

    // The rule of an orb; zeroAllowed: the kind takes an exact hit.
    static constexpr const NumberRule& For(bool zeroAllowed) { return zeroAllowed ? ExactOrb : Orb; }
};

}  // namespace orbalt
