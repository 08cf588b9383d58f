/*
 * Writes the five factors with the name and the default mark, and reads them back, both through
 * FiveNumberPresetJson with one table of member names, so reading looks for exactly the names that
 * writing used.
 */
#include "services/Presets/TimeFactorsPreset.h"

#include "services/Presets/FiveNumberPresetJson.h"

namespace orbalt {

namespace {

constexpr FiveNumberPresetJson::MemberNames timeFactorsMemberNames = {"Factor01", "Factor02", "Factor03", "Factor04", "Factor05"};

}  // namespace

void TimeFactorsPreset::WriteJson(JsonWriter& writer) const
{
    FiveNumberPresetJson::Write(writer, timeFactorsMemberNames, Name(), factors_, IsDefault());
}

std::shared_ptr<TimeFactorsPreset> TimeFactorsPreset::ReadJson(JsonReader& reader)
{
    const FiveNumberPresetJson stored = FiveNumberPresetJson::Read(reader, timeFactorsMemberNames);
    const auto& values = stored.values;
    auto preset = std::make_shared<TimeFactorsPreset>(stored.name, values[0], values[1], values[2], values[3], values[4]);
    // A text without the mark leaves it as the constructor set it.
    if (stored.isDefault)
        preset->SetIsDefault(*stored.isDefault);
    return preset;
}

}  // namespace orbalt
