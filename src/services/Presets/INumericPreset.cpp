/*
 * Stores and restores the number list shared by the numeric presets. ReadMembers returns the raw
 * members rather than a preset, since the concrete type is known only to ReadAs, which builds it
 * from them.
 */
#include "services/Presets/INumericPreset.h"

#include <string_view>

#include "base/Json/JsonReader.h"
#include "base/Json/JsonWriter.h"
#include "services/JsonConverters/JsonText.h"

namespace orbalt {

void INumericPreset::WriteJson(JsonWriter& writer) const
{
    writer.BeginObject();
    writer.Key("Name");
    JsonText::WriteString(writer, Name());
    writer.Key("Items");
    // No list and an empty list stay distinct in the file: the first is written as null, the
    // second as [].
    if (items_) {
        writer.BeginArray();
        for (double item : *items_)
            writer.Number(item);
        writer.EndArray();
    } else {
        writer.Null();
    }
    writer.Key("IsDefault");
    writer.Bool(IsDefault());
    writer.EndObject();
}

INumericPreset::StoredMembers INumericPreset::ReadMembers(JsonReader& reader)
{
    StoredMembers members;
    reader.BeginObject();
    std::string_view member;
    while (reader.NextMember(member)) {
        if (member == "Name") {
            members.Name = JsonText::ReadString(reader);
        } else if (member == "Items") {
            if (reader.TryReadNull()) {
                members.Items.reset();
                continue;
            }
            // Filled apart and then moved in whole, so [] still yields a present, empty list,
            // while a missing Items leaves none.
            std::vector<double> items;
            reader.BeginArray();
            while (reader.NextElement())
                items.push_back(reader.ReadDouble());
            members.Items = std::move(items);
        } else if (member == "IsDefault") {
            members.IsDefault = reader.ReadBool();
        } else {
            reader.SkipValue();
        }
    }
    return members;
}

}  // namespace orbalt
