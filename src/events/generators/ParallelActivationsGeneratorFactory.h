#pragma once

#include <memory>

#include "base/LocalDateTime.h"
#include "ephemeris/Ephemeris.h"
#include "ephemeris/Location.h"
#include "events/EventTypeEnums.h"
#include "events/generators/EventGeneratorBase.h"
#include "filter_script/IFilterScriptRunner.h"

namespace orbalt {

// The parallel activations generator of a study's selection; the transit orb is an argument
// of its search.
class ParallelActivationsGeneratorFactory {
public:
    static std::shared_ptr<EventGeneratorBase> Create(std::shared_ptr<Ephemeris> ephemeris, const Location& location,
                                                      const LocalDateTime& localStart, const LocalDateTime& localEnd,
                                                      std::shared_ptr<IFilterScriptRunner> filterRunner,
                                                      EventTypeEnums::ParallelActivationType eventType);
};

}  // namespace orbalt
