#pragma once

#include <stop_token>
#include <utility>
#include <vector>

#include "base/TaskFuture.h"
#include "ephemeris/Body.h"
#include "events/Event.h"
#include "events/EventType.h"
#include "events/generators/ConfigurationFigure.h"
#include "events/generators/ConfigurationGeneratorBase.h"

namespace orbalt {

// The search for one kind of configuration figure among three lists of bodies, its events
// built by `EventFactory`; each figure's generator class names its kind.
template <ConfigurationFigure::Kind FigureKind, EventType FigureEventType, typename EventFactory>
class ConfigurationFiguresGeneratorBase : public ConfigurationGeneratorBase {
public:
    using ConfigurationGeneratorBase::ConfigurationGeneratorBase;

    TaskFuture<std::vector<Event>> GetAsync(std::vector<Body> innerBodies, std::vector<Body> middleBodies,
                                            std::vector<Body> outerBodies, double aspectOrb, ProgressCallback progress,
                                            std::stop_token token)
    {
        return RunConfigurationSearch<EventFactory>(FigureKind, FigureEventType, std::move(innerBodies),
                                                    std::move(middleBodies), std::move(outerBodies), aspectOrb,
                                                    std::move(progress), token);
    }
};

}  // namespace orbalt
