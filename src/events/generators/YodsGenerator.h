#pragma once

#include "events/EventType.h"
#include "events/factories/YodEventFactory.h"
#include "events/generators/ConfigurationFigure.h"
#include "events/generators/ConfigurationFiguresGeneratorBase.h"

namespace orbalt {

// Finds the yods of three bodies, one from each list (inner, middle, outer): two in
// sextile and the third, the apex, quincunx to both; any of the three may be the apex.
// One event per stay within the orb, at the instant closest to the exact figure.
class YodsGenerator
    : public ConfigurationFiguresGeneratorBase<ConfigurationFigure::Kind::Yod, EventType::Yod, YodEventFactory> {
public:
    using ConfigurationFiguresGeneratorBase::ConfigurationFiguresGeneratorBase;
};

}  // namespace orbalt
