/*
 * Writes a body selection as a JSON object, reads it back, and decides which presets compete for a
 * name. WriteJson and ReadJson must agree on the member names, since the reader skips any it does
 * not know. Members may come in any order, because the preset is built after the whole object is
 * read.
 */
#include "services/Presets/SelectableBodiesPreset.h"

#include <string_view>

#include "base/Json/JsonReader.h"
#include "base/Json/JsonWriter.h"
#include "services/JsonConverters/JsonText.h"

namespace orbalt {

bool SelectableBodiesPreset::IsSameGroup(const IPreset& other) const
{
    // The cast gives null for a preset of another kind, which is therefore never in the same
    // group.
    auto* bodies = qobject_cast<const SelectableBodiesPreset*>(&other);
    return bodies != nullptr && bodies->category_ == category_;
}

void SelectableBodiesPreset::WriteJson(JsonWriter& writer) const
{
    writer.BeginObject();
    writer.Key("Name");
    JsonText::WriteString(writer, Name());
    writer.Key("BodyNumbers");
    // No list and an empty list stay distinct: the first is written as null, the second as [], and
    // ReadJson restores each as it was.
    if (bodyNumbers_) {
        writer.BeginArray();
        for (int number : *bodyNumbers_)
            writer.Int(number);
        writer.EndArray();
    } else {
        writer.Null();
    }
    writer.Key("IsDefault");
    writer.Bool(IsDefault());
    writer.Key("Category");
    // Stored as a number, so renumbering BodyListCategory would change the meaning of existing
    // files.
    writer.Int(static_cast<int>(category_));
    writer.EndObject();
}

std::shared_ptr<SelectableBodiesPreset> SelectableBodiesPreset::ReadJson(JsonReader& reader)
{
    QString name;
    std::optional<std::vector<int>> bodyNumbers;
    int category = 0;
    std::optional<bool> isDefault;
    reader.BeginObject();
    std::string_view member;
    while (reader.NextMember(member)) {
        if (member == "Name") {
            name = JsonText::ReadString(reader);
        } else if (member == "BodyNumbers") {
            if (reader.TryReadNull()) {
                bodyNumbers.reset();
                continue;
            }
            std::vector<int> numbers;
            reader.BeginArray();
            while (reader.NextElement())
                numbers.push_back(reader.ReadInt32());
            bodyNumbers = std::move(numbers);
        } else if (member == "IsDefault") {
            isDefault = reader.ReadBool();
        } else if (member == "Category") {
            category = reader.ReadInt32();
        } else {
            // "CategoryId" among them: it follows from the category.
            reader.SkipValue();
        }
    }
    auto preset = std::make_shared<SelectableBodiesPreset>(name, std::move(bodyNumbers),
                                                           static_cast<BodyListCategory>(category));
    // Without the member, the preset keeps the mark it was constructed with.
    if (isDefault)
        preset->SetIsDefault(*isDefault);
    return preset;
}

}  // namespace orbalt
