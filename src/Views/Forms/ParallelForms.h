#pragma once

#include <vector>

#include "Views/Forms/StudyFormDescription.h"

namespace orbalt {

// The mundane, balanced and midpoint parallels kinds: an event-type choice, inner and outer
// bodies, and the midpoint's transiting bodies on a tab of their own.
std::vector<StudyFormDescription> ParallelForms();

}  // namespace orbalt
