/*
 * Writes the preset's JSON under the member names its subclass passed in.
 */
#include "services/Presets/CalculatorPreset.h"

namespace orbalt {

void CalculatorPreset::WriteJson(JsonWriter& writer) const
{
    FiveNumberPresetJson::Write(writer, names_, Name(), values_, IsDefault());
}

}  // namespace orbalt
