#pragma once

#include "services/CommandManagers/CalculatorPresetCommandManager.h"
#include "services/Presets/DateAddPreset.h"

namespace orbalt {

// The presets of the "Date Add" tab: its five periods.
class DateAddPresetCommandManager final : public CalculatorPresetCommandManager<DateAddPreset> {
public:
    using CalculatorPresetCommandManager::CalculatorPresetCommandManager;
};

}  // namespace orbalt
