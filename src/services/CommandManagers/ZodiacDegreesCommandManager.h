#pragma once

#include <cmath>

#include "services/CommandManagers/NumericItemsCommandManager.h"

namespace orbalt {

// The aspect-angle and hotspot-degree lists: a number from 0 up to, not including, 360.
class ZodiacDegreesCommandManager final : public NumericItemsCommandManager {
public:
    using NumericItemsCommandManager::NumericItemsCommandManager;

protected:
    bool IsInRange(double value) const override { return value >= 0.0 && value < 360.0; }
};

}  // namespace orbalt
