/*
 * Converts a filter preset to and from its JSON object, with the script carried as plain text that
 * is neither parsed nor checked here.
 */
#include "services/Presets/FilterScriptPreset.h"

#include <optional>
#include <string_view>

#include "base/Json/JsonReader.h"
#include "base/Json/JsonWriter.h"
#include "services/JsonConverters/JsonText.h"

namespace orbalt {

void FilterScriptPreset::WriteJson(JsonWriter& writer) const
{
    writer.BeginObject();
    writer.Key("Name");
    JsonText::WriteString(writer, Name());
    writer.Key("FilterScript");
    JsonText::WriteString(writer, filterScript_);
    writer.Key("IsDefault");
    writer.Bool(IsDefault());
    writer.EndObject();
}

std::shared_ptr<FilterScriptPreset> FilterScriptPreset::ReadJson(JsonReader& reader)
{
    QString name;
    QString filterScript;
    // Stays empty when the member is missing, which keeps that case apart from a stored false.
    std::optional<bool> isDefault;
    reader.BeginObject();
    std::string_view member;
    while (reader.NextMember(member)) {
        if (member == "Name")
            name = JsonText::ReadString(reader);
        else if (member == "FilterScript")
            filterScript = JsonText::ReadString(reader);
        else if (member == "IsDefault")
            isDefault = reader.ReadBool();
        else
            reader.SkipValue();
    }
    // Built after the loop because the constructor needs both texts, whichever came first; a
    // missing one is passed as a null QString.
    auto preset = std::make_shared<FilterScriptPreset>(name, filterScript);
    if (isDefault)
        preset->SetIsDefault(*isDefault);
    return preset;
}

}  // namespace orbalt
