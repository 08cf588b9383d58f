/*
 * Reads the user's default presets from the preset managers and turns them into plain values for a
 * new study. A missing manager and a manager without a default both give nullopt, which the caller
 * takes as nothing to apply. Exceptions from a manager are not caught here and reach the caller.
 */
#include "workspace/PresetManagerDefaults.h"

#include "services/Presets/SelectableBodiesPresetManagerExtensions.h"

namespace orbalt {

namespace {

// Serves aspects, hotspots and arcs, whose preset types differ but all offer Items(). An empty
// preset gives an empty list, not nullopt.
template <typename T>
std::optional<std::vector<double>> ItemsOfDefault(const std::shared_ptr<IPresetManager<T>>& manager)
{
    if (!manager)
        return std::nullopt;
    std::shared_ptr<T> preset = manager->GetDefaultPreset();
    if (!preset)
        return std::nullopt;
    return preset->Items();
}

}  // namespace

std::optional<EphemerisSettings> PresetManagerDefaults::DefaultEphemeris() const
{
    if (!managers_.Ephemeris)
        return std::nullopt;
    std::shared_ptr<EphemerisPreset> preset = managers_.Ephemeris->GetDefaultPreset();
    // A preset without a place cannot give a study one: the study keeps the workspace's.
    if (!preset || !preset->Location())
        return std::nullopt;
    return EphemerisSettings{*preset->Location(), preset->ZodiacSystem(), preset->CoordinateOrigin(),
                             preset->ReferencePlane()};
}

std::optional<std::vector<double>> PresetManagerDefaults::DefaultAspects() const
{
    return ItemsOfDefault(managers_.Aspects);
}

std::optional<std::vector<double>> PresetManagerDefaults::DefaultHotspots() const
{
    return ItemsOfDefault(managers_.Hotspots);
}

std::optional<std::vector<double>> PresetManagerDefaults::DefaultArcs() const
{
    return ItemsOfDefault(managers_.Arcs);
}

std::optional<std::string> PresetManagerDefaults::DefaultFilterScript() const
{
    if (!managers_.FilterScript)
        return std::nullopt;
    std::shared_ptr<FilterScriptPreset> preset = managers_.FilterScript->GetDefaultPreset();
    if (!preset)
        return std::nullopt;
    // An empty script in a default preset is returned as an empty string, which differs from
    // having no default.
    return preset->FilterScript().toStdString();
}

std::optional<std::vector<int>> PresetManagerDefaults::DefaultBodies(BodyPresetCategory category) const
{
    if (!managers_.SelectableBodies)
        return std::nullopt;
    // The category is converted by its number, so both enums must keep equal values for the same
    // category.
    std::shared_ptr<SelectableBodiesPreset> preset = SelectableBodiesPresetManagerExtensions::GetDefaultPresetForCategory(
        *managers_.SelectableBodies, static_cast<BodyListCategory>(static_cast<int>(category)));
    if (!preset)
        return std::nullopt;
    return preset->BodyNumbers();
}

}  // namespace orbalt
