#pragma once

// How to use
// ----------
// The presets the user marked as default, as a new study takes them. The composition root
// implements it over the preset managers; no preset found is "none". A study of a kind
// without a default for one of its lists keeps that list as it is.

#include <optional>
#include <string>
#include <vector>

#include "viewmodels/EphemerisSettings.h"

namespace orbalt {

// The category of a body-list preset, as stored with the preset.
enum class BodyPresetCategory { Single = 0, DualInner = 1, DualOuter = 2, TripleInner = 3, TripleMiddle = 4, TripleOuter = 5, Natal = 10 };

class IDefaultPresets {
public:
    virtual ~IDefaultPresets() = default;

    virtual std::optional<EphemerisSettings> DefaultEphemeris() const = 0;
    virtual std::optional<std::vector<double>> DefaultAspects() const = 0;
    virtual std::optional<std::vector<double>> DefaultHotspots() const = 0;
    virtual std::optional<std::vector<double>> DefaultArcs() const = 0;
    virtual std::optional<std::string> DefaultFilterScript() const = 0;
    // The first default body preset of the category (its body numbers); none also when there
    // are no body presets at all.
    virtual std::optional<std::vector<int>> DefaultBodies(BodyPresetCategory category) const = 0;
};

}  // namespace orbalt
