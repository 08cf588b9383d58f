#pragma once

#include <vector>

#include "Views/Forms/StudyFormDescription.h"

namespace orbalt {

// "Study Name" to "End Date", with or without "Ref. Plane": the rows every study form starts
// with.
std::vector<SettingRow> StandardSettingRows(bool withReferencePlane = true);

// The seven single-body kinds (stations, nodal transits, latitude and speed extrema, solar-limit
// transits, heliacal phenomena, maximum elongations): one body list and an event-type choice.
std::vector<StudyFormDescription> SingleBodyForms();

}  // namespace orbalt
