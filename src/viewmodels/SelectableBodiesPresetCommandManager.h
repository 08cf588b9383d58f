#pragma once

#include <functional>
#include <memory>

#include "services/CommandManagers/BodyCategoryPresetCommandManager.h"
#include "viewmodels/BodyListRole.h"

namespace orbalt {

class BodySelectionList;

// The presets of one body list of a study view model, whose ticks are a BodySelectionList (see
// BodyCategoryPresetCommandManager for the rules of the category and the Sun and the Earth).
class SelectableBodiesPresetCommandManager final : public BodyCategoryPresetCommandManager {
public:
    SelectableBodiesPresetCommandManager(BodySelectionList& list, BodyListCategory category,
                                         std::function<bool()> isLocked,
                                         std::shared_ptr<IPresetManager<SelectableBodiesPreset>> presets,
                                         std::shared_ptr<IShowWindowService> windows);

    // The category of a study's list: the single and transiting lists share Single; the
    // inner and outer lists are Triple* in a study with a middle list, else Dual*.
    static BodyListCategory CategoryOf(BodyListRole role, bool hasMiddleList);

protected:
    std::vector<int> SelectedBodyNumbers() const override;
    void TickBodies(const std::vector<int>& presetNumbers) override;

private:
    BodySelectionList& list_;
};

}  // namespace orbalt
