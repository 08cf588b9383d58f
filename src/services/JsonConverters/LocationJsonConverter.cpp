#include "services/JsonConverters/LocationJsonConverter.h"

#include <string>
#include <string_view>

#include "base/Json/JsonReader.h"
#include "base/Json/JsonWriter.h"

namespace orbalt {

void LocationJsonConverter::Write(JsonWriter& writer, const Location& location)
{
    writer.BeginObject();
    writer.Key("Name");
    writer.String(location.Name());
    writer.Key("TimeZoneId");
    writer.String(location.TimeZoneId());
    writer.Key("Latitude");
    writer.Number(location.Latitude());
    writer.Key("Longitude");
    writer.Number(location.Longitude());
    writer.Key("Height");
    writer.Number(location.Height());
    writer.EndObject();
}

void LocationJsonConverter::WriteOrNull(JsonWriter& writer, const std::optional<Location>& location)
{
    if (location)
        Write(writer, *location);
    else
        writer.Null();
}

Location LocationJsonConverter::Read(JsonReader& reader)
{
    if (reader.PeekKind() == JsonValueKind::Null)
        reader.Fail("A location is needed here, not null.");
    std::string name;
    std::string timeZoneId;
    double latitude = 0.0;
    double longitude = 0.0;
    double height = 0.0;
    reader.BeginObject();
    std::string_view member;
    while (reader.NextMember(member)) {
        if (member == "Name")
            name = reader.ReadStringOrNull().value_or(std::string());
        else if (member == "TimeZoneId")
            timeZoneId = reader.ReadStringOrNull().value_or(std::string());
        else if (member == "Latitude")
            latitude = reader.ReadDouble();
        else if (member == "Longitude")
            longitude = reader.ReadDouble();
        else if (member == "Height")
            height = reader.ReadDouble();
        else
            reader.SkipValue();
    }
    return Location(std::move(name), std::move(timeZoneId), latitude, longitude, height);
}

std::optional<Location> LocationJsonConverter::ReadOrNull(JsonReader& reader)
{
    if (reader.TryReadNull())
        return std::nullopt;
    return Read(reader);
}

}  // namespace orbalt
