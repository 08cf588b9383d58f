#pragma once

#include <memory>

#include "services/Presets/BodyListCategory.h"
#include "services/Presets/IPresetManager.h"
#include "services/Presets/SelectableBodiesPreset.h"

namespace orbalt {

class SelectableBodiesPresetManagerExtensions {
public:
    SelectableBodiesPresetManagerExtensions() = delete;

    // The first preset of the category marked default, in list (name) order, or null. New
    // studies tick the default bodies of each list with it; GetDefaultPreset would ignore the
    // category.
    static std::shared_ptr<SelectableBodiesPreset> GetDefaultPresetForCategory(
        IPresetManager<SelectableBodiesPreset>& manager, BodyListCategory category)
    {
        for (const auto& preset : manager.Presets())
            if (preset->IsDefault() && preset->Category() == category)
                return preset;
        return nullptr;
    }
};

}  // namespace orbalt
