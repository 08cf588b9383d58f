#pragma once

#include "events/EventType.h"
#include "events/factories/GrandTrineEventFactory.h"
#include "events/generators/ConfigurationFigure.h"
#include "events/generators/ConfigurationFiguresGeneratorBase.h"

namespace orbalt {

// Finds the grand trines of three bodies, one from each list (inner, middle, outer): the
// three 120 degrees from one another, in either direction around the circle. One event
// per stay within the orb, at the instant closest to the exact figure.
class GrandTrinesGenerator : public ConfigurationFiguresGeneratorBase<ConfigurationFigure::Kind::GrandTrine,
                                                                      EventType::GrandTrine, GrandTrineEventFactory> {
public:
    using ConfigurationFiguresGeneratorBase::ConfigurationFiguresGeneratorBase;
};

}  // namespace orbalt
