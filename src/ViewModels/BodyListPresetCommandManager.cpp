/*
 * Turns the ticks of one body list into presets and back. Building reads the list's selected
 * numbers and applying hands a preset's numbers to the list, while the default mark is kept in the
 * shared preset collection and saved after each change to it. The category decides which presets
 * compete for that mark.
 */
#include "ViewModels/BodyListPresetCommandManager.h"

#include <algorithm>
#include <vector>

#include "ViewModels/BodySelectionList.h"

namespace orbalt {

// The list is kept by reference, so it must outlive this object.
BodyListPresetCommandManager::BodyListPresetCommandManager(
    BodySelectionList& list, BodyListCategory category, std::function<bool()> isLocked,
    std::shared_ptr<IPresetManager<SelectableBodiesPreset>> presets, std::shared_ptr<IShowWindowService> windows)
    : PresetCommandManager<SelectableBodiesPreset>(std::move(presets), std::move(windows), std::move(isLocked)),
      list_(list), category_(category)
{
}

// The middle list matters only for Inner and Outer; a role without a case of its own falls to
// Single.
BodyListCategory BodyListPresetCommandManager::CategoryOf(BodyListRole role, bool hasMiddleList)
{
    switch (role) {
    case BodyListRole::Inner:
        return hasMiddleList ? BodyListCategory::TripleInner : BodyListCategory::DualInner;
    case BodyListRole::Middle:
        return BodyListCategory::TripleMiddle;
    case BodyListRole::Outer:
        return hasMiddleList ? BodyListCategory::TripleOuter : BodyListCategory::DualOuter;
    case BodyListRole::Natal:
        return BodyListCategory::Natal;
    default:
        return BodyListCategory::Single;
    }
}

std::shared_ptr<SelectableBodiesPreset> BodyListPresetCommandManager::BuildPreset(const QString& name,
                                                                                  const SelectableBodiesPreset* basis)
{
    // A copy is sorted, so the list keeps its own order.
    std::vector<int> numbers = list_.SelectedNumbers();
    std::sort(numbers.begin(), numbers.end());
    return std::make_shared<SelectableBodiesPreset>(name, std::move(numbers), basis ? basis->Category() : category_);
}

void BodyListPresetCommandManager::ApplyPreset(const SelectableBodiesPreset& preset)
{
    // A preset stored without its list leaves the ticks as they are.
    if (preset.BodyNumbers())
        list_.ApplyPreset(*preset.BodyNumbers());
}

// Rivals are matched by the category of the given preset, not by category_.
QCoro::Task<> BodyListPresetCommandManager::SetDefault(std::shared_ptr<SelectableBodiesPreset> preset)
{
    // One default per category: the other lists' defaults stay.
    for (const auto& each : Presets().Presets())
        if (each != preset && each->Category() == preset->Category() && each->IsDefault())
            each->SetIsDefault(false);
    // Marked after the others are cleared, so one save stores both changes.
    preset->SetIsDefault(true);
    co_await Presets().SaveAsync();
}

QCoro::Task<> BodyListPresetCommandManager::ClearDefault()
{
    // Here the list's own category decides, as no preset is given.
    for (const auto& each : Presets().Presets())
        if (each->Category() == category_ && each->IsDefault())
            each->SetIsDefault(false);
    co_await Presets().SaveAsync();
}

}  // namespace orbalt
