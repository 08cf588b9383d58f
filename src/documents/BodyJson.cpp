#include "documents/BodyJson.h"

#include "base/Json/JsonReader.h"
#include "base/Json/JsonWriter.h"
#include "documents/EnumJson.h"

namespace orbalt {

void BodyJson::Write(JsonWriter& writer, const Body& body)
{
    writer.BeginObject();
    writer.Key("Nbr");
    writer.Int(body.Nbr());
    writer.Key("Name");
    writer.String(body.Name());
    writer.Key("ShortName");
    writer.String(body.ShortName());
    writer.Key("BodyType");
    EnumJson::Write(writer, body.BodyType());
    writer.EndObject();
}

Body BodyJson::Read(JsonReader& reader)
{
    int nbr = 0;
    std::string name;
    std::string shortName;
    BodyType bodyType = BodyType::CardinalPoint;
    reader.BeginObject();
    std::string_view member;
    while (reader.NextMember(member)) {
        if (member == "Nbr")
            nbr = reader.ReadInt32();
        else if (member == "Name")
            name = reader.ReadStringOrNull().value_or(std::string());
        else if (member == "ShortName")
            shortName = reader.ReadStringOrNull().value_or(std::string());
        else if (member == "BodyType")
            bodyType = EnumJson::Read<BodyType>(reader);
        else
            reader.SkipValue();
    }
    return Body(nbr, std::move(name), std::move(shortName), bodyType, false);
}

}  // namespace orbalt
