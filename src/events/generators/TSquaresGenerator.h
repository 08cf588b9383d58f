#pragma once

#include "events/EventType.h"
#include "events/factories/TSquareEventFactory.h"
#include "events/generators/ConfigurationFigure.h"
#include "events/generators/ConfigurationFiguresGeneratorBase.h"

namespace orbalt {

// Finds the T-squares of three bodies, one from each list (inner, middle, outer): two in
// opposition and the third, the apex, square to both; any of the three may be the apex.
// One event per stay within the orb, at the instant closest to the exact figure.
class TSquaresGenerator : public ConfigurationFiguresGeneratorBase<ConfigurationFigure::Kind::TSquare,
                                                                   EventType::TSquare, TSquareEventFactory> {
public:
    using ConfigurationFiguresGeneratorBase::ConfigurationFiguresGeneratorBase;
};

}  // namespace orbalt
