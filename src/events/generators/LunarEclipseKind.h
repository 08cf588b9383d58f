#pragma once

#include "ephemeris/Ephemeris.h"
#include "events/generators/EclipseKind.h"

namespace orbalt {

// The lunar side of the eclipse searches; the Moon stands for the eclipse.
using LunarEclipseKind = EclipseKind<LunarEclipseType, 1, &Ephemeris::BuildLunarEclipseSearchFlag,
                                    &Ephemeris::GetLunarEclipseTiming, &Ephemeris::GetLunarEclipseDetails>;

}  // namespace orbalt
