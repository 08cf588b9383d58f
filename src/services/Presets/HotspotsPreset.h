#pragma once

#include <memory>

#include "services/Presets/INumericPreset.h"

namespace orbalt {

// A named list of hotspot degrees of the zodiac, 0 to below 360.
class HotspotsPreset final : public INumericPreset {
    Q_OBJECT

public:
    HotspotsPreset(QString name, std::optional<std::vector<double>> items) : INumericPreset(std::move(name), std::move(items)) {}

    static std::shared_ptr<HotspotsPreset> ReadJson(JsonReader& reader) { return ReadAs<HotspotsPreset>(reader); }
};

}  // namespace orbalt
