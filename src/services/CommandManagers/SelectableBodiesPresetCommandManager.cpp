/*
 * Reads the ticked bodies' numbers out of the list and sets the ticks from a preset's numbers; the
 * list is held by reference, so it must outlive the manager.
 */
#include "services/CommandManagers/SelectableBodiesPresetCommandManager.h"

#include <algorithm>
#include <vector>

namespace orbalt {

SelectableBodiesPresetCommandManager::SelectableBodiesPresetCommandManager(
    std::function<bool()> isLocked, std::shared_ptr<IPresetManager<SelectableBodiesPreset>> presets,
    SelectableBodies& bodies, std::shared_ptr<IShowWindowService> windows, BodyListCategory category)
    : BodyCategoryPresetCommandManager(std::move(presets), std::move(windows), std::move(isLocked), category),
      bodies_(bodies)
{
}

std::vector<int> SelectableBodiesPresetCommandManager::SelectedBodyNumbers() const
{
    std::vector<int> numbers;
    for (const auto& body : bodies_)
        if (body->IsSelected())
            numbers.push_back(body->Body().Nbr());
    return numbers;
}

void SelectableBodiesPresetCommandManager::TickBodies(const std::vector<int>& presetNumbers)
{
    // The inherited NumbersToTick settles the numbers; the test handed to it tells whether this
    // list has a body of a given number.
    const std::vector<int> wanted = NumbersToTick(presetNumbers, [this](int number) {
        return std::any_of(bodies_.begin(), bodies_.end(), [number](const auto& body) { return body->Body().Nbr() == number; });
    });
    // Bodies not wanted are unticked too: with wanted {1, 4}, a ticked body 2 loses its tick.
    for (const auto& body : bodies_)
        body->SetIsSelected(std::find(wanted.begin(), wanted.end(), body->Body().Nbr()) != wanted.end());
}

}  // namespace orbalt
