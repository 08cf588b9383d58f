#pragma once

#include <array>
#include <memory>

#include "services/Presets/FiveNumberPresetJson.h"
#include "services/Presets/IPreset.h"

namespace orbalt {

// The base of the date calculator's two presets: the five numbers of a tab's rows, observed and
// stored under the preset's own member names ("Period01" ..., "Factor01" ...).
class CalculatorPreset : public IPreset {
    Q_OBJECT

public:
    using Numbers = std::array<double, 5>;

    // The five numbers, the first row's first.
    const Numbers& Values() const { return values_; }

    // The stored form: "Name", the five numbers under the member names, "IsDefault".
    void WriteJson(JsonWriter& writer) const;

protected:
    CalculatorPreset(QString name, const Numbers& values, const FiveNumberPresetJson::MemberNames& names)
        : IPreset(std::move(name)), values_(values), names_(names)
    {
    }

    // Sets one number; `changed` is its own signal, PropertyChanged gives its member name.
    template <class Owner>
    void SetValue(std::size_t index, double value, void (Owner::*changed)())
    {
        SetProperty(values_[index], value, changed, names_[index].data());
    }

    // Reads the stored form of a preset that names its numbers `names`.
    template <class Preset>
    static std::shared_ptr<Preset> ReadAs(JsonReader& reader, const FiveNumberPresetJson::MemberNames& names)
    {
        const FiveNumberPresetJson stored = FiveNumberPresetJson::Read(reader, names);
        const Numbers& values = stored.values;
        auto preset = std::make_shared<Preset>(stored.name, values[0], values[1], values[2], values[3], values[4]);
        if (stored.isDefault)
            preset->SetIsDefault(*stored.isDefault);
        return preset;
    }

private:
    Numbers values_;
    FiveNumberPresetJson::MemberNames names_;
};

}  // namespace orbalt
