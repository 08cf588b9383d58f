#pragma once

#include <limits>

#include "base/NumberRule.h"

namespace orbalt {

// What a value of a study's angle lists may be, typed into the entry, edited in a cell, taken
// from a preset or read from a document alike: a zodiac degree (an aspect, a hotspot) within
// one turn, an arc any size above 0. A value outside its rule is never folded into another
// the user did not give: it is refused where it comes in, or kept as stored and keeps its
// study from running.
class DegreeRules {
public:
    DegreeRules() = delete;

    static constexpr NumberRule ZodiacDegree{0.0, true, 360.0, false, "degree",
                                             "A degree is at least 0 and less than 360."};
    // An arc of 0 would never move the search on; a long one is a search over many turns.
    static constexpr NumberRule Arc{0.0, false, std::numeric_limits<double>::max(), true, "arc",
                                    "An arc is greater than 0."};
};

}  // namespace orbalt
