/*
 * Converts the preset to and from JSON through FiveNumberPresetJson, with one name table for both
 * directions.
 */
#include "services/Presets/DateAddPreset.h"

#include "services/Presets/FiveNumberPresetJson.h"

namespace orbalt {

namespace {

// Position decides the pairing: the third name goes with values[2].
constexpr FiveNumberPresetJson::MemberNames memberNames = {"Period01", "Period02", "Period03", "Period04", "Period05"};

}  // namespace

void DateAddPreset::WriteJson(JsonWriter& writer) const
{
    FiveNumberPresetJson::Write(writer, memberNames, Name(), periods_, IsDefault());
}

std::shared_ptr<DateAddPreset> DateAddPreset::ReadJson(JsonReader& reader)
{
    const FiveNumberPresetJson stored = FiveNumberPresetJson::Read(reader, memberNames);
    const auto& values = stored.values;
    auto preset = std::make_shared<DateAddPreset>(stored.name, values[0], values[1], values[2], values[3], values[4]);
    // Set only when the stored form carried the flag; otherwise the new preset keeps its initial
    // state.
    if (stored.isDefault)
        preset->SetIsDefault(*stored.isDefault);
    return preset;
}

}  // namespace orbalt
