#include "services/JsonConverters/BodyJsonConverter.h"

#include <optional>
#include <string>
#include <string_view>

#include "base/Json/JsonReader.h"
#include "base/Json/JsonWriter.h"

namespace orbalt {

void BodyJsonConverter::Write(JsonWriter& writer, const Body& body)
{
    writer.BeginObject();
    writer.Key("Nbr");
    writer.Int(body.Nbr());
    writer.Key("Name");
    if (body.NameNull())
        writer.Null();
    else
        writer.String(body.Name());
    writer.Key("ShortName");
    if (body.ShortNameNull())
        writer.Null();
    else
        writer.String(body.ShortName());
    writer.Key("BodyType");
    writer.Int(static_cast<int>(body.BodyType()));
    writer.EndObject();
}

Body BodyJsonConverter::Read(JsonReader& reader)
{
    int nbr = 0;
    BodyType bodyType = BodyType::CardinalPoint;
    std::optional<std::string> name;
    std::optional<std::string> shortName;
    bool seenName = false, seenShortName = false;
    reader.BeginObject();
    std::string_view member;
    while (reader.NextMember(member)) {
        if (member == "Nbr") {
            nbr = reader.ReadInt32();
        } else if (member == "Name") {
            seenName = true;
            name = reader.ReadStringOrNull();
        } else if (member == "ShortName") {
            seenShortName = true;
            shortName = reader.ReadStringOrNull();
        } else if (member == "BodyType") {
            // Any type, also one that names no class: it is kept and written back; the body
            // tables and the runs go by the body's number.
            bodyType = static_cast<BodyType>(reader.ReadInt32());
        } else {
            reader.SkipValue();
        }
    }
    // A member left out reads as the empty text, one stored as null stays null.
    Body body(nbr, name.value_or(std::string()), shortName.value_or(std::string()), bodyType, false);
    body.KeepNullTexts(seenName && !name, seenShortName && !shortName);
    return body;
}

}  // namespace orbalt
