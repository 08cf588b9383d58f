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
    writer.String(body.Name());
    writer.Key("ShortName");
    writer.String(body.ShortName());
    writer.Key("BodyType");
    writer.Int(static_cast<int>(body.BodyType()));
    writer.EndObject();
}

Body BodyJsonConverter::Read(JsonReader& reader)
{
    int nbr = 0;
    BodyType bodyType = BodyType::CardinalPoint;
    std::string name;
    std::string shortName;
    reader.BeginObject();
    std::string_view member;
    while (reader.NextMember(member)) {
        if (member == "Nbr") {
            nbr = reader.ReadInt32();
        } else if (member == "Name") {
            name = reader.ReadStringOrNull().value_or(std::string());
        } else if (member == "ShortName") {
            shortName = reader.ReadStringOrNull().value_or(std::string());
        } else if (member == "BodyType") {
            // Any type, also one that names no class: it is kept and written back; the body
            // tables and the runs go by the body's number.
            bodyType = static_cast<BodyType>(reader.ReadInt32());
        } else {
            reader.SkipValue();
        }
    }
    return Body(nbr, std::move(name), std::move(shortName), bodyType, false);
}

}  // namespace orbalt
