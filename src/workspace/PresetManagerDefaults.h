#pragma once

#include <memory>

#include "services/Presets/ArcsPreset.h"
#include "services/Presets/AspectsPreset.h"
#include "services/Presets/EphemerisPreset.h"
#include "services/Presets/FilterScriptPreset.h"
#include "services/Presets/HotspotsPreset.h"
#include "services/Presets/IPresetManager.h"
#include "services/Presets/SelectableBodiesPreset.h"
#include "workspace/IDefaultPresets.h"

namespace orbalt {

// The presets the user marked as default, read from the preset managers each time a study is
// created (so a default set a moment ago counts). A manager that is not there, and a kind
// without a default, give none.
class PresetManagerDefaults final : public IDefaultPresets {
public:
    struct Managers {
        std::shared_ptr<IPresetManager<EphemerisPreset>> Ephemeris;
        std::shared_ptr<IPresetManager<AspectsPreset>> Aspects;
        std::shared_ptr<IPresetManager<HotspotsPreset>> Hotspots;
        std::shared_ptr<IPresetManager<ArcsPreset>> Arcs;
        std::shared_ptr<IPresetManager<FilterScriptPreset>> FilterScript;
        std::shared_ptr<IPresetManager<SelectableBodiesPreset>> SelectableBodies;
    };

    explicit PresetManagerDefaults(Managers managers) : managers_(std::move(managers)) {}

    std::optional<EphemerisSettings> DefaultEphemeris() const override;
    std::optional<std::vector<double>> DefaultAspects() const override;
    std::optional<std::vector<double>> DefaultHotspots() const override;
    std::optional<std::vector<double>> DefaultArcs() const override;
    std::optional<std::string> DefaultFilterScript() const override;
    std::optional<std::vector<int>> DefaultBodies(BodyPresetCategory category) const override;

private:
    Managers managers_;
};

}  // namespace orbalt
