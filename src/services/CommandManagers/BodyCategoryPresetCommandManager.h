#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "services/CommandManagers/PresetCommandManager.h"
#include "services/Presets/BodyListCategory.h"
#include "services/Presets/SelectableBodiesPreset.h"

namespace orbalt {

// What the presets of every body list share, whatever holds the list's ticks. A list's presets
// are those of its category: New files the ticked bodies (ascending) under the list's category,
// Replace keeps the category of the preset it replaces, and the default mark is kept per
// category. Apply ticks exactly the preset's bodies the list offers; one preset serves the
// geocentric and the heliocentric lists, a list taking the Earth (14) for the Sun (0), or the Sun
// for the Earth, where it offers only the one. A preset stored without its list changes nothing.
class BodyCategoryPresetCommandManager : public PresetCommandManager<SelectableBodiesPreset> {
public:
    BodyCategoryPresetCommandManager(std::shared_ptr<IPresetManager<SelectableBodiesPreset>> presets,
                                     std::shared_ptr<IShowWindowService> windows, std::function<bool()> isLocked,
                                     BodyListCategory category);

    BodyListCategory Category() const { return category_; }

    // The numbers of the bodies to tick for a preset's numbers, by what the list offers.
    static std::vector<int> NumbersToTick(const std::vector<int>& presetNumbers, const std::function<bool(int)>& offers);

protected:
    // The numbers of the bodies ticked now, in any order.
    virtual std::vector<int> SelectedBodyNumbers() const = 0;
    // Ticks exactly the bodies of these numbers.
    virtual void TickBodies(const std::vector<int>& presetNumbers) = 0;

    std::shared_ptr<SelectableBodiesPreset> BuildPreset(const QString& name, const SelectableBodiesPreset* basis) final;
    void ApplyPreset(const SelectableBodiesPreset& preset) final;
    QCoro::Task<> SetDefault(std::shared_ptr<SelectableBodiesPreset> preset) final;
    QCoro::Task<> ClearDefault() final;

private:
    BodyListCategory category_;
};

}  // namespace orbalt
