#pragma once

#include <vector>

#include "Views/Forms/StudyFormDescription.h"

namespace orbalt {

// The seven single-body kinds (stations, nodal transits, latitude and speed extrema, solar-limit
// transits, heliacal phenomena, maximum elongations): one body list and an event-type choice.
std::vector<StudyFormDescription> SingleBodyForms();

}  // namespace orbalt
