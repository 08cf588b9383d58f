#pragma once

#include <stop_token>
#include <vector>

#include "base/TaskFuture.h"
#include "events/generators/EclipseGeneratorBase.h"

namespace orbalt {

// Lists every solar eclipse of the selected types in the window.
class SolarEclipseGenerator : public EclipseGeneratorBase {
public:
    using EclipseGeneratorBase::EclipseGeneratorBase;

    TaskFuture<std::vector<Event>> GetAsync(std::vector<SolarEclipseType> eclipseTypes, ProgressCallback progress,
                                            std::stop_token token);
};

}  // namespace orbalt
