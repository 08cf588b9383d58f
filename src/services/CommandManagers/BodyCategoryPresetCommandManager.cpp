/*
 * Turns the ticks of a body list into stored presets and back. BuildPreset reads the ticks through
 * SelectedBodyNumbers and ApplyPreset passes a preset's numbers to TickBodies, both supplied by a
 * subclass. SetDefault and ClearDefault edit the default marks inside a callback given to
 * ChangeAsync, and touch only presets of one category.
 */
#include "services/CommandManagers/BodyCategoryPresetCommandManager.h"

#include <algorithm>

namespace orbalt {

namespace {

constexpr int sun = 0;
constexpr int earth = 14;

}  // namespace

BodyCategoryPresetCommandManager::BodyCategoryPresetCommandManager(
    std::shared_ptr<IPresetManager<SelectableBodiesPreset>> presets, std::shared_ptr<IShowWindowService> windows,
    std::function<bool()> isLocked, BodyListCategory category)
    : PresetCommandManager<SelectableBodiesPreset>(std::move(presets), std::move(windows), std::move(isLocked)),
      category_(category)
{
}

std::vector<int> BodyCategoryPresetCommandManager::NumbersToTick(const std::vector<int>& presetNumbers,
                                                                 const std::function<bool(int)>& offers)
{
    std::vector<int> wanted;
    for (int number : presetNumbers) {
        // For a list that offers 4 and 14 but not 0, the preset {0, 4, 14} gives 14 in place of 0,
        // then 4, and the last 14 is dropped below as a duplicate, leaving {14, 4}. Where both or
        // neither of the pair are offered, the number is not exchanged.
        if (number == sun && !offers(sun) && offers(earth))
            number = earth;
        else if (number == earth && !offers(earth) && offers(sun))
            number = sun;
        if (offers(number) && std::find(wanted.begin(), wanted.end(), number) == wanted.end())
            wanted.push_back(number);
    }
    return wanted;
}

std::shared_ptr<SelectableBodiesPreset> BodyCategoryPresetCommandManager::BuildPreset(
    const QString& name, const SelectableBodiesPreset* basis)
{
    std::vector<int> numbers = SelectedBodyNumbers();
    std::sort(numbers.begin(), numbers.end());
    return std::make_shared<SelectableBodiesPreset>(name, std::move(numbers), basis ? basis->Category() : category_);
}

void BodyCategoryPresetCommandManager::ApplyPreset(const SelectableBodiesPreset& preset)
{
    if (preset.BodyNumbers())
        TickBodies(*preset.BodyNumbers());
}

QCoro::Task<> BodyCategoryPresetCommandManager::SetDefault(std::shared_ptr<SelectableBodiesPreset> preset)
{
    // One default per category: the other lists' defaults stay.
    auto mark = [this, &preset] {
        for (const auto& each : Presets().Presets())
            if (each != preset && each->Category() == preset->Category() && each->IsDefault())
                each->SetIsDefault(false);
        preset->SetIsDefault(true);
        return true;
    };
    // The callback refers to the preset parameter, which stays alive in the coroutine frame until
    // this await has finished.
    co_await Presets().ChangeAsync(mark);
}

QCoro::Task<> BodyCategoryPresetCommandManager::ClearDefault()
{
    auto clear = [this] {
        for (const auto& each : Presets().Presets())
            if (each->Category() == category_ && each->IsDefault())
                each->SetIsDefault(false);
        return true;
    };
    co_await Presets().ChangeAsync(clear);
}

}  // namespace orbalt
