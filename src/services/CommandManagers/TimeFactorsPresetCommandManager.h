#pragma once

#include <memory>

#include "services/CommandManagers/ITimeFactorsPresetTarget.h"
#include "services/CommandManagers/PresetCommandManager.h"
#include "services/Presets/TimeFactorsPreset.h"

namespace orbalt {

// The presets of the "Time Factors" tab: its five factors. The date calculator is never locked, so every
// operation can always run.
class TimeFactorsPresetCommandManager final : public PresetCommandManager<TimeFactorsPreset> {
public:
    TimeFactorsPresetCommandManager(ITimeFactorsPresetTarget& target, std::shared_ptr<IPresetManager<TimeFactorsPreset>> presets,
          std::shared_ptr<IShowWindowService> windows)
        : PresetCommandManager<TimeFactorsPreset>(std::move(presets), std::move(windows)), target_(target)
    {
    }

protected:
    std::shared_ptr<TimeFactorsPreset> BuildPreset(const QString& name, const TimeFactorsPreset*) override
    {
        return std::make_shared<TimeFactorsPreset>(name, target_.Factor01(), target_.Factor02(), target_.Factor03(), target_.Factor04(), target_.Factor05());
    }

    // Each value through its setter, in order: each setter recomputes its row.
    void ApplyPreset(const TimeFactorsPreset& preset) override
    {
        target_.SetFactor01(preset.Factor01());
        target_.SetFactor02(preset.Factor02());
        target_.SetFactor03(preset.Factor03());
        target_.SetFactor04(preset.Factor04());
        target_.SetFactor05(preset.Factor05());
    }

private:
    ITimeFactorsPresetTarget& target_;
};

}  // namespace orbalt
