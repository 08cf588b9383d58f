#pragma once

#include <memory>

#include "services/Collections/ObservantCollection.h"
#include "services/Collections/SelectableBody.h"
#include "services/CommandManagers/PresetCommandManager.h"
#include "services/Presets/SelectableBodiesPreset.h"

namespace orbalt {

using SelectableBodies = ObservantCollection<std::shared_ptr<SelectableBody>>;

// The presets of one body list of a study. The presets of a list's category are independent of
// the other lists': New files a preset under the list's category, and the default mark is kept
// per category. Apply ticks exactly the preset's bodies; a heliocentric list takes the Earth (14)
// for the Sun (0) and a geocentric list the Sun for the Earth, so one preset serves both.
class SelectableBodiesPresetCommandManager final : public PresetCommandManager<SelectableBodiesPreset> {
public:
    SelectableBodiesPresetCommandManager(std::function<bool()> isLocked,
                                         std::shared_ptr<IPresetManager<SelectableBodiesPreset>> presets,
                                         SelectableBodies& bodies, std::shared_ptr<IShowWindowService> windows,
                                         BodyListCategory category);

    BodyListCategory Category() const { return category_; }

protected:
    std::shared_ptr<SelectableBodiesPreset> BuildPreset(const QString& name, const SelectableBodiesPreset* basis) override;
    void ApplyPreset(const SelectableBodiesPreset& preset) override;
    QCoro::Task<> SetDefault(std::shared_ptr<SelectableBodiesPreset> preset) override;
    QCoro::Task<> ClearDefault() override;

private:
    SelectableBodies& bodies_;
    BodyListCategory category_;
};

}  // namespace orbalt
