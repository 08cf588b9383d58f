#pragma once

#include <memory>

#include "services/CommandManagers/IDateAddPresetTarget.h"
#include "services/CommandManagers/PresetCommandManager.h"
#include "services/Presets/DateAddPreset.h"

namespace orbalt {

// The presets of the "Date Add" tab: its five periods. The date calculator is never locked, so every
// operation can always run.
class DateAddPresetCommandManager final : public PresetCommandManager<DateAddPreset> {
public:
    DateAddPresetCommandManager(IDateAddPresetTarget& target, std::shared_ptr<IPresetManager<DateAddPreset>> presets,
          std::shared_ptr<IShowWindowService> windows)
        : PresetCommandManager<DateAddPreset>(std::move(presets), std::move(windows)), target_(target)
    {
    }

protected:
    std::shared_ptr<DateAddPreset> BuildPreset(const QString& name, const DateAddPreset*) override
    {
        return std::make_shared<DateAddPreset>(name, target_.Period01(), target_.Period02(), target_.Period03(), target_.Period04(), target_.Period05());
    }

    // Each value through its setter, in order: each setter recomputes its row.
    void ApplyPreset(const DateAddPreset& preset) override
    {
        target_.SetPeriod01(preset.Period01());
        target_.SetPeriod02(preset.Period02());
        target_.SetPeriod03(preset.Period03());
        target_.SetPeriod04(preset.Period04());
        target_.SetPeriod05(preset.Period05());
    }

private:
    IDateAddPresetTarget& target_;
};

}  // namespace orbalt
