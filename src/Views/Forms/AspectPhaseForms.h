#pragma once

#include <vector>

#include "Views/Forms/StudyFormDescription.h"

namespace orbalt {

// The mundane aspects, aspect hotspots and lunar phases kinds.
std::vector<StudyFormDescription> AspectPhaseForms();

}  // namespace orbalt
