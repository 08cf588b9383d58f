#pragma once

#include <memory>

#include "services/CommandManagers/ICalculatorPresetTarget.h"
#include "services/CommandManagers/PresetCommandManager.h"

namespace orbalt {

// The presets of a date calculator tab: the five numbers of its rows, in a preset of a
// CalculatorPreset kind. The date calculator is never locked, so every operation can always run.
template <class Preset>
class CalculatorPresetCommandManager : public PresetCommandManager<Preset> {
public:
    CalculatorPresetCommandManager(ICalculatorPresetTarget& target, std::shared_ptr<IPresetManager<Preset>> presets,
                                   std::shared_ptr<IShowWindowService> windows)
        : PresetCommandManager<Preset>(std::move(presets), std::move(windows)), target_(target)
    {
    }

protected:
    std::shared_ptr<Preset> BuildPreset(const QString& name, const Preset*) override
    {
        return std::make_shared<Preset>(name, target_.Number(0), target_.Number(1), target_.Number(2),
                                        target_.Number(3), target_.Number(4));
    }

    // Each value through its setter, in order: each setter recomputes its row.
    void ApplyPreset(const Preset& preset) override
    {
        for (int row = 0; row < static_cast<int>(preset.Values().size()); ++row)
            target_.SetNumber(row, preset.Values()[static_cast<std::size_t>(row)]);
    }

private:
    ICalculatorPresetTarget& target_;
};

}  // namespace orbalt
