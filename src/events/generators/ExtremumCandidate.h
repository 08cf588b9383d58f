#pragma once

#include "events/Event.h"

namespace orbalt {

// An extreme found by a scan, with the compared number kept beside its row: the value as
// the row shows it (rounded to 5 places), so that the clean-up filters never read numbers
// back from culture-formatted text.
struct ExtremumCandidate {
    orbalt::Event Event;
    double Value = 0.0;
};

}  // namespace orbalt
