#pragma once

#include <stop_token>
#include <vector>

#include "base/TaskFuture.h"
#include "events/generators/EclipseGeneratorBase.h"

namespace orbalt {

// Lists every lunar eclipse of the selected types in the window.
class LunarEclipseGenerator : public EclipseGeneratorBase {
public:
    using EclipseGeneratorBase::EclipseGeneratorBase;

    TaskFuture<std::vector<Event>> GetAsync(std::vector<LunarEclipseType> eclipseTypes, ProgressCallback progress,
                                            std::stop_token token);
};

}  // namespace orbalt
