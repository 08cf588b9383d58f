/*
 * Carries a filter script between a study and its presets, reading it in BuildPreset and writing
 * it back in ApplyPreset through the same study interface that answers the lock test.
 */
#pragma once

#include <memory>

#include "services/CommandManagers/IFilterScriptPresetTarget.h"
#include "services/CommandManagers/PresetCommandManager.h"
#include "services/Presets/FilterScriptPreset.h"

namespace orbalt {

// The filter-script presets of a study.
class FilterScriptPresetCommandManager final : public PresetCommandManager<FilterScriptPreset> {
public:
    // Both the lock lambda and study_ refer to the caller's study, so it has to live at least as
    // long as this manager.
    FilterScriptPresetCommandManager(IFilterScriptPresetTarget& study,
                                     std::shared_ptr<IPresetManager<FilterScriptPreset>> presets,
                                     std::shared_ptr<IShowWindowService> windows)
        : PresetCommandManager<FilterScriptPreset>(std::move(presets), std::move(windows),
                                                   [&study] { return study.IsLocked(); }),
          study_(study)
    {
    }

protected:
    // The basis preset is left unused: the new preset holds just the given name and the study's
    // current script.
    std::shared_ptr<FilterScriptPreset> BuildPreset(const QString& name, const FilterScriptPreset*) override
    {
        return std::make_shared<FilterScriptPreset>(name, study_.FilterScript());
    }

    void ApplyPreset(const FilterScriptPreset& preset) override { study_.SetFilterScript(preset.FilterScript()); }

private:
    IFilterScriptPresetTarget& study_;
};

}  // namespace orbalt
