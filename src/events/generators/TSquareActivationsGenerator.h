#pragma once

#include "events/EventType.h"
#include "events/factories/TSquareActivationEventFactory.h"
#include "events/generators/ConfigurationActivationsGeneratorBase.h"
#include "events/generators/ConfigurationFigure.h"

namespace orbalt {

// Finds the T-squares of transiting bodies (one from each of the inner, middle and outer
// lists, within the aspect orb) at whose closest approach to the exact figure one of the
// three bodies stands on a natal body, within the transit orb: one event per natal body
// so activated.
class TSquareActivationsGenerator
    : public ConfigurationActivationsGeneratorBase<ConfigurationFigure::Kind::TSquare, EventType::TSquareActivation,
                                                   TSquareActivationEventFactory> {
public:
    using ConfigurationActivationsGeneratorBase::ConfigurationActivationsGeneratorBase;
};

}  // namespace orbalt
