#pragma once

#include "events/generators/SolarLimitTransitsGeneratorBase.h"

namespace orbalt {

// Reports transits and returns at both tropical limits.
class SolarLimitTransitsGenerator : public SolarLimitTransitsGeneratorBase {
public:
    using SolarLimitTransitsGeneratorBase::SolarLimitTransitsGeneratorBase;

protected:
    LimitSelection Selection() const override { return LimitSelection::Both; }
};

}  // namespace orbalt
