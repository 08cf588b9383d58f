#include "services/JsonConverters/BodyJsonConverter.h"

#include <optional>
#include <string>
#include <string_view>

#include "base/EnumExtensions.h"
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
            // A type that names no class cannot come from the program; kept, it would only
            // fail later in a body table or a run.
            const std::size_t offset = reader.Offset();
            bodyType = static_cast<BodyType>(reader.ReadInt32());
            if (!EnumExtensions::IsDefined(bodyType))
                reader.FailAt(offset, "The value " + std::to_string(static_cast<int>(bodyType)) +
                                          " is not one of the choices of this member.");
        } else {
            reader.SkipValue();
        }
    }
    return Body(nbr, std::move(name), std::move(shortName), bodyType, false);
}

}  // namespace orbalt
