#pragma once

#include <cmath>

#include "services/CommandManagers/NumericItemsCommandManager.h"

namespace orbalt {

// The arcs list: any finite number above 0 (an arc may span more than a circle).
class ArcsCommandManager final : public NumericItemsCommandManager {
public:
    using NumericItemsCommandManager::NumericItemsCommandManager;

protected:
    bool IsInRange(double value) const override { return value > 0.0 && std::isfinite(value); }
};

}  // namespace orbalt
