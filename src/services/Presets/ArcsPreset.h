#pragma once

#include <memory>

#include "services/Presets/INumericPreset.h"

namespace orbalt {

// A named list of arcs of the mundane-arcs study, in degrees.
class ArcsPreset final : public INumericPreset {
    Q_OBJECT

public:
    ArcsPreset(QString name, std::optional<std::vector<double>> items) : INumericPreset(std::move(name), std::move(items)) {}

    static std::shared_ptr<ArcsPreset> ReadJson(JsonReader& reader) { return ReadAs<ArcsPreset>(reader); }
};

}  // namespace orbalt
