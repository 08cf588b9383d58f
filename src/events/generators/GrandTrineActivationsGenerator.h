#pragma once

#include "events/EventType.h"
#include "events/factories/GrandTrineActivationEventFactory.h"
#include "events/generators/ConfigurationActivationsGeneratorBase.h"
#include "events/generators/ConfigurationFigure.h"

namespace orbalt {

// Finds the grand trines of transiting bodies (one from each of the inner, middle and outer
// lists, within the aspect orb) at whose closest approach to the exact figure one of the
// three bodies stands on a natal body, within the transit orb: one event per natal body
// so activated.
class GrandTrineActivationsGenerator
    : public ConfigurationActivationsGeneratorBase<ConfigurationFigure::Kind::GrandTrine,
                                                   EventType::GrandTrineActivation, GrandTrineActivationEventFactory> {
public:
    using ConfigurationActivationsGeneratorBase::ConfigurationActivationsGeneratorBase;
};

}  // namespace orbalt
