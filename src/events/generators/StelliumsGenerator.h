#pragma once

#include "events/EventType.h"
#include "events/factories/StelliumEventFactory.h"
#include "events/generators/ConfigurationFigure.h"
#include "events/generators/ConfigurationFiguresGeneratorBase.h"

namespace orbalt {

// Finds the stelliums of three bodies, one from each list (inner, middle, outer): all
// three within the orb of one another. One event per stay within the orb, at the
// instant the three stand closest together.
class StelliumsGenerator : public ConfigurationFiguresGeneratorBase<ConfigurationFigure::Kind::Stellium,
                                                                    EventType::Stellium, StelliumEventFactory> {
public:
    using ConfigurationFiguresGeneratorBase::ConfigurationFiguresGeneratorBase;
};

}  // namespace orbalt
