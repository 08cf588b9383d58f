#pragma once

#include "ephemeris/Ephemeris.h"
#include "events/generators/EclipseKind.h"

namespace orbalt {

// The solar side of the eclipse searches; the Sun stands for the eclipse.
using SolarEclipseKind = EclipseKind<SolarEclipseType, 0, &Ephemeris::BuildSolarEclipseSearchFlag,
                                    &Ephemeris::GetSolarEclipseTiming, &Ephemeris::GetSolarEclipseDetails>;

}  // namespace orbalt
