#pragma once

#include <functional>
#include <memory>

#include "services/CommandManagers/PresetCommandManager.h"
#include "services/Presets/BodyListCategory.h"
#include "services/Presets/SelectableBodiesPreset.h"
#include "ViewModels/BodyListRole.h"

namespace orbalt {

class BodySelectionList;

// The presets of one body list of a study. A list's presets are those of its category: New
// files the ticked bodies (ascending) under it, Replace keeps the category of the preset it
// replaces, and the default mark is kept per category. Apply ticks exactly the preset's
// bodies the list offers (the list takes the Earth for the Sun where it offers only the one).
class BodyListPresetCommandManager final : public PresetCommandManager<SelectableBodiesPreset> {
public:
    BodyListPresetCommandManager(BodySelectionList& list, BodyListCategory category, std::function<bool()> isLocked,
                                 std::shared_ptr<IPresetManager<SelectableBodiesPreset>> presets,
                                 std::shared_ptr<IShowWindowService> windows);

    // The category of a study's list: the single and transiting lists share Single; the
    // inner and outer lists are Triple* in a study with a middle list, else Dual*.
    static BodyListCategory CategoryOf(BodyListRole role, bool hasMiddleList);

    BodyListCategory Category() const { return category_; }

protected:
    std::shared_ptr<SelectableBodiesPreset> BuildPreset(const QString& name, const SelectableBodiesPreset* basis) override;
    void ApplyPreset(const SelectableBodiesPreset& preset) override;
    QCoro::Task<> SetDefault(std::shared_ptr<SelectableBodiesPreset> preset) override;
    QCoro::Task<> ClearDefault() override;

private:
    BodySelectionList& list_;
    BodyListCategory category_;
};

}  // namespace orbalt
