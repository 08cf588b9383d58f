#include "services/CommandManagers/SelectableBodiesPresetCommandManager.h"

#include <algorithm>
#include <set>
#include <vector>

namespace orbalt {

namespace {

constexpr int sun = 0;
constexpr int earth = 14;

}  // namespace

SelectableBodiesPresetCommandManager::SelectableBodiesPresetCommandManager(
    std::function<bool()> isLocked, std::shared_ptr<IPresetManager<SelectableBodiesPreset>> presets,
    SelectableBodies& bodies, std::shared_ptr<IShowWindowService> windows, BodyListCategory category)
    : PresetCommandManager<SelectableBodiesPreset>(std::move(presets), std::move(windows), std::move(isLocked)),
      bodies_(bodies), category_(category)
{
}

std::shared_ptr<SelectableBodiesPreset> SelectableBodiesPresetCommandManager::BuildPreset(
    const QString& name, const SelectableBodiesPreset* basis)
{
    std::vector<int> numbers;
    for (const auto& body : bodies_)
        if (body->IsSelected())
            numbers.push_back(body->Body().Nbr());
    std::sort(numbers.begin(), numbers.end());
    // Replace keeps the category of the preset it replaces.
    return std::make_shared<SelectableBodiesPreset>(name, std::move(numbers), basis ? basis->Category() : category_);
}

void SelectableBodiesPresetCommandManager::ApplyPreset(const SelectableBodiesPreset& preset)
{
    // A preset without its list leaves the selection as it is.
    if (!preset.BodyNumbers())
        return;
    std::set<int> offered;
    for (const auto& body : bodies_)
        offered.insert(body->Body().Nbr());
    std::set<int> wanted;
    for (int number : *preset.BodyNumbers()) {
        if (offered.contains(number))
            wanted.insert(number);
        else if (number == sun && offered.contains(earth))
            wanted.insert(earth);
        else if (number == earth && offered.contains(sun))
            wanted.insert(sun);
    }
    for (const auto& body : bodies_)
        body->SetIsSelected(wanted.contains(body->Body().Nbr()));
}

QCoro::Task<> SelectableBodiesPresetCommandManager::SetDefault(std::shared_ptr<SelectableBodiesPreset> preset)
{
    for (const auto& each : Presets().Presets())
        if (each->Category() == preset->Category() && each->IsDefault())
            each->SetIsDefault(false);
    preset->SetIsDefault(true);
    co_await Presets().SaveAsync();
}

QCoro::Task<> SelectableBodiesPresetCommandManager::ClearDefault()
{
    for (const auto& each : Presets().Presets())
        if (each->Category() == category_ && each->IsDefault())
            each->SetIsDefault(false);
    co_await Presets().SaveAsync();
}

}  // namespace orbalt
