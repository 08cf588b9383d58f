#pragma once

#include <memory>

#include "services/Collections/ObservantCollection.h"
#include "services/Collections/SelectableBody.h"
#include "services/CommandManagers/BodyCategoryPresetCommandManager.h"

namespace orbalt {

using SelectableBodies = ObservantCollection<std::shared_ptr<SelectableBody>>;

// The presets of one body list of a study whose ticks are the list's selectable bodies (see
// BodyCategoryPresetCommandManager for the rules of the category and the Sun and the Earth).
class SelectableBodiesPresetCommandManager final : public BodyCategoryPresetCommandManager {
public:
    SelectableBodiesPresetCommandManager(std::function<bool()> isLocked,
                                         std::shared_ptr<IPresetManager<SelectableBodiesPreset>> presets,
                                         SelectableBodies& bodies, std::shared_ptr<IShowWindowService> windows,
                                         BodyListCategory category);

protected:
    std::vector<int> SelectedBodyNumbers() const override;
    void TickBodies(const std::vector<int>& presetNumbers) override;

private:
    SelectableBodies& bodies_;
};

}  // namespace orbalt
