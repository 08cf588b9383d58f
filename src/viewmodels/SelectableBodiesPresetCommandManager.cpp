/*
 * Ties the preset commands of one body category to a BodySelectionList: the base class gets the
 * presets, windows and lock test, while the overrides read the list's selected numbers and pass it
 * a preset's.
 */
#include "viewmodels/SelectableBodiesPresetCommandManager.h"

#include <vector>

#include "viewmodels/BodySelectionList.h"

namespace orbalt {

// The list is kept by reference, so it must outlive this manager.
SelectableBodiesPresetCommandManager::SelectableBodiesPresetCommandManager(
    BodySelectionList& list, BodyListCategory category, std::function<bool()> isLocked,
    std::shared_ptr<IPresetManager<SelectableBodiesPreset>> presets, std::shared_ptr<IShowWindowService> windows)
    : BodyCategoryPresetCommandManager(std::move(presets), std::move(windows), std::move(isLocked), category),
      list_(list)
{
}

BodyListCategory SelectableBodiesPresetCommandManager::CategoryOf(BodyListRole role, bool hasMiddleList)
{
    switch (role) {
    case BodyListRole::Inner:
        return hasMiddleList ? BodyListCategory::TripleInner : BodyListCategory::DualInner;
    case BodyListRole::Middle:
        // Middle gives TripleMiddle even when hasMiddleList is false.
        return BodyListCategory::TripleMiddle;
    case BodyListRole::Outer:
        return hasMiddleList ? BodyListCategory::TripleOuter : BodyListCategory::DualOuter;
    case BodyListRole::Natal:
        return BodyListCategory::Natal;
    // A role added without its own case lands here and shares the Single category.
    default:
        return BodyListCategory::Single;
    }
}

std::vector<int> SelectableBodiesPresetCommandManager::SelectedBodyNumbers() const { return list_.SelectedNumbers(); }

void SelectableBodiesPresetCommandManager::TickBodies(const std::vector<int>& presetNumbers)
{
    list_.ApplyPreset(presetNumbers);
}

}  // namespace orbalt
