#pragma once

#include <vector>

#include "Views/Forms/StudyFormDescription.h"

namespace orbalt {

// The natal-transit kinds (transiting aspects, transiting parallels, station activations,
// house ingresses) and the activation kinds (aspect, conjunction and parallel activations,
// transiting midpoint parallels): "Study Name" above an "Ephemeris" tab and a tab of the natal
// data, the kind's body lists below.
std::vector<StudyFormDescription> NatalTransitForms();

}  // namespace orbalt
