#pragma once

#include <vector>

#include "Views/Forms/StudyFormDescription.h"

namespace orbalt {

// The solar and lunar eclipses, eclipse hotspots and eclipse activations kinds: an
// eclipse-type check list, with hotspot degrees or a natal chart's bodies and aspects.
std::vector<StudyFormDescription> EclipseForms();

}  // namespace orbalt
