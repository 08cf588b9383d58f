/*
 * Writes and reads presets made of a name, five numbers and a default mark, with the caller
 * supplying the five member names. Position ties names to values, so Write and Read must be given
 * the same names in the same order.
 */
#include "services/Presets/FiveNumberPresetJson.h"

#include <algorithm>

#include "base/Json/JsonReader.h"
#include "base/Json/JsonWriter.h"
#include "services/JsonConverters/JsonText.h"

namespace orbalt {

void FiveNumberPresetJson::Write(JsonWriter& writer, const MemberNames& names, const QString& name,
                                 const std::array<double, 5>& values, bool isDefault)
{
    writer.BeginObject();
    writer.Key("Name");
    JsonText::WriteString(writer, name);
    for (std::size_t index = 0; index < values.size(); ++index) {
        writer.Key(names[index]);
        writer.Number(values[index]);
    }
    writer.Key("IsDefault");
    writer.Bool(isDefault);
    writer.EndObject();
}

FiveNumberPresetJson FiveNumberPresetJson::Read(JsonReader& reader, const MemberNames& names)
{
    FiveNumberPresetJson stored;
    reader.BeginObject();
    std::string_view member;
    while (reader.NextMember(member)) {
        // The position of the matching name is the slot of the number: a match on the third name
        // gives 3rd - 1st = 2, so the value goes to values[2].
        const auto found = std::find(names.begin(), names.end(), member);
        if (member == "Name")
            stored.name = JsonText::ReadString(reader);
        else if (found != names.end())
            stored.values[static_cast<std::size_t>(found - names.begin())] = reader.ReadDouble();
        else if (member == "IsDefault")
            stored.isDefault = reader.ReadBool();
        else
            reader.SkipValue();
    }
    return stored;
}

}  // namespace orbalt
