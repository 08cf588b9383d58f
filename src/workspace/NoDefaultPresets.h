#pragma once

#include "workspace/IDefaultPresets.h"

namespace orbalt {

// Defaults for a program without presets (tests, or before the preset files are read): every
// list keeps what the study starts with.
class NoDefaultPresets final : public IDefaultPresets {
public:
    std::optional<EphemerisSettings> DefaultEphemeris() const override { return std::nullopt; }
    std::optional<std::vector<double>> DefaultAspects() const override { return std::nullopt; }
    std::optional<std::vector<double>> DefaultHotspots() const override { return std::nullopt; }
    std::optional<std::vector<double>> DefaultArcs() const override { return std::nullopt; }
    std::optional<std::string> DefaultFilterScript() const override { return std::nullopt; }
    std::optional<std::vector<int>> DefaultBodies(BodyPresetCategory) const override { return std::nullopt; }
};

}  // namespace orbalt
