#pragma once

#include <memory>

#include "services/Presets/INumericPreset.h"

namespace orbalt {

// A named list of aspect angles in degrees.
class AspectsPreset final : public INumericPreset {
    Q_OBJECT

public:
    AspectsPreset(QString name, std::optional<std::vector<double>> items) : INumericPreset(std::move(name), std::move(items)) {}

    static std::shared_ptr<AspectsPreset> ReadJson(JsonReader& reader) { return ReadAs<AspectsPreset>(reader); }
};

}  // namespace orbalt
