#pragma once

#include <stop_token>
#include <vector>

#include "base/TaskFuture.h"
#include "events/generators/EclipseGeneratorBase.h"

namespace orbalt {

// Lists the lunar eclipses of the selected types whose longitude lies within the orb of
// one of the given degrees, one event per matching degree.
class LunarEclipseHotspotsGenerator : public EclipseGeneratorBase {
public:
    using EclipseGeneratorBase::EclipseGeneratorBase;

    TaskFuture<std::vector<Event>> GetAsync(double transitOrb, std::vector<LunarEclipseType> eclipseTypes,
                                            std::vector<double> hotspots, ProgressCallback progress,
                                            std::stop_token token);
};

}  // namespace orbalt
