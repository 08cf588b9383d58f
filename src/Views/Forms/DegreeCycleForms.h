#pragma once

#include <vector>

#include "Views/Forms/StudyFormDescription.h"

namespace orbalt {

// The degree-transit kinds (sign ingresses, hotspot transits, station hotspots, mundane arcs)
// and the planetary-cycle kinds (retrograde, inferior and superior cycles): one body list,
// beside it the hotspot degrees or the arcs where the kind has them.
std::vector<StudyFormDescription> DegreeCycleForms();

}  // namespace orbalt
