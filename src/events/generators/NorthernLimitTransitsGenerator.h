#pragma once

#include "events/generators/SolarLimitTransitsGeneratorBase.h"

namespace orbalt {

// Reports transits and returns at the northern tropical limit only.
class NorthernLimitTransitsGenerator : public SolarLimitTransitsGeneratorBase {
public:
    using SolarLimitTransitsGeneratorBase::SolarLimitTransitsGeneratorBase;

protected:
    LimitSelection Selection() const override { return LimitSelection::NorthernOnly; }
};

}  // namespace orbalt
