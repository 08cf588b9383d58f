#pragma once

#include <vector>

#include "Views/Forms/StudyFormDescription.h"

namespace orbalt {

// The grand trines, stelliums, T-squares and yods kinds, and their activations of a natal
// chart.
std::vector<StudyFormDescription> PatternForms();

}  // namespace orbalt
