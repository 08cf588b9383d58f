/*
 * Declares the one entry point that turns a study's window, location, filter and chosen heliacal
 * phenomenon type into a generator, so that callers need not name the concrete class.
 */
#pragma once

#include <memory>

#include "base/LocalDateTime.h"
#include "ephemeris/Ephemeris.h"
#include "ephemeris/Location.h"
#include "events/EventTypeEnums.h"
#include "events/generators/EventGeneratorBase.h"
#include "filter_script/IFilterScriptRunner.h"

namespace orbalt {

// The heliacal phenomena generator of a study's selection.
class HeliacalEventsGeneratorFactory {
public:
    // Shared ownership matters: the heliacal search keeps its generator alive through
    // shared_from_this, which works only on an object a shared_ptr already owns.
    static std::shared_ptr<EventGeneratorBase> Create(std::shared_ptr<Ephemeris> ephemeris, const Location& location,
                                                      const LocalDateTime& localStart, const LocalDateTime& localEnd,
                                                      std::shared_ptr<IFilterScriptRunner> filterRunner,
                                                      EventTypeEnums::HeliacalPhenomenonType eventType);
};

}  // namespace orbalt
