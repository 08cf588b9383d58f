#pragma once

#include "services/CommandManagers/CalculatorPresetCommandManager.h"
#include "services/Presets/TimeFactorsPreset.h"

namespace orbalt {

// The presets of the "Time Factors" tab: its five factors.
class TimeFactorsPresetCommandManager final : public CalculatorPresetCommandManager<TimeFactorsPreset> {
public:
    using CalculatorPresetCommandManager::CalculatorPresetCommandManager;
};

}  // namespace orbalt
