#pragma once

#include <stop_token>
#include <utility>
#include <vector>

#include "base/LocalDateTime.h"
#include "base/TaskFuture.h"
#include "ephemeris/Body.h"
#include "ephemeris/NatalRecord.h"
#include "events/Event.h"
#include "events/EventType.h"
#include "events/generators/ConfigurationFigure.h"
#include "events/generators/ConfigurationGeneratorBase.h"

namespace orbalt {

// The search for the natal bodies that one kind of configuration figure of transiting
// bodies activates, its events built by `EventFactory`; each figure's generator class names
// its kind.
template <ConfigurationFigure::Kind FigureKind, EventType ActivationEventType, typename EventFactory>
class ConfigurationActivationsGeneratorBase : public ConfigurationGeneratorBase {
public:
    using ConfigurationGeneratorBase::ConfigurationGeneratorBase;

    // The natal date-time is read in the natal record's zone; a zone the database does
    // not know, or an instant outside the supported range ("Natal Date"), fails the
    // returned future before anything is queued.
    TaskFuture<std::vector<Event>> GetAsync(double aspectOrb, NatalRecord natalRecord, LocalDateTime natalDateTime,
                                            double transitOrb, std::vector<Body> innerBodies,
                                            std::vector<Body> middleBodies, std::vector<Body> outerBodies,
                                            std::vector<Body> natalBodies, ProgressCallback progress,
                                            std::stop_token token)
    {
        return RunActivationSearch<EventFactory>(FigureKind, ActivationEventType, aspectOrb, std::move(natalRecord),
                                                 natalDateTime, transitOrb, std::move(innerBodies),
                                                 std::move(middleBodies), std::move(outerBodies),
                                                 std::move(natalBodies), std::move(progress), token);
    }
};

}  // namespace orbalt
