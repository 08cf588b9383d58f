#pragma once

#include "events/generators/SolarLimitTransitsGeneratorBase.h"

namespace orbalt {

// Reports transits and returns at the southern tropical limit only.
class SouthernLimitTransitsGenerator : public SolarLimitTransitsGeneratorBase {
public:
    using SolarLimitTransitsGeneratorBase::SolarLimitTransitsGeneratorBase;

protected:
    LimitSelection Selection() const override { return LimitSelection::SouthernOnly; }
};

}  // namespace orbalt
