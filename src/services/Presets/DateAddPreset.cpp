#include "services/Presets/DateAddPreset.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "base/Json/JsonReader.h"
#include "base/Json/JsonWriter.h"
#include "services/JsonConverters/JsonText.h"

namespace orbalt {

namespace {

constexpr std::string_view memberNames[] = {"Period01", "Period02", "Period03", "Period04", "Period05"};

}  // namespace

void DateAddPreset::WriteJson(JsonWriter& writer) const
{
    writer.BeginObject();
    writer.Key("Name");
    JsonText::WriteString(writer, Name());
    for (std::size_t index = 0; index < periods_.size(); ++index) {
        writer.Key(memberNames[index]);
        writer.Number(periods_[index]);
    }
    writer.Key("IsDefault");
    writer.Bool(IsDefault());
    writer.EndObject();
}

std::shared_ptr<DateAddPreset> DateAddPreset::ReadJson(JsonReader& reader)
{
    QString name;
    std::array<double, 5> values{};
    std::optional<bool> isDefault;
    reader.BeginObject();
    std::string_view member;
    while (reader.NextMember(member)) {
        auto found = std::find(std::begin(memberNames), std::end(memberNames), member);
        if (member == "Name")
            name = JsonText::ReadString(reader);
        else if (found != std::end(memberNames))
            values[static_cast<std::size_t>(found - std::begin(memberNames))] = reader.ReadDouble();
        else if (member == "IsDefault")
            isDefault = reader.ReadBool();
        else
            reader.SkipValue();
    }
    auto preset = std::make_shared<DateAddPreset>(name, values[0], values[1], values[2], values[3], values[4]);
    if (isDefault)
        preset->SetIsDefault(*isDefault);
    return preset;
}

}  // namespace orbalt
