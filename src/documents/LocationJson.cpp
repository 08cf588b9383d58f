/*
 * Turns a place into a JSON object and back, working directly on the caller's writer or reader.
 * The two directions share nothing but the five member names, which must stay equal in both: a
 * name changed on one side only would be skipped as unknown on reading, and its value lost.
 */
#include "documents/LocationJson.h"

#include "base/Json/JsonReader.h"
#include "base/Json/JsonWriter.h"

namespace orbalt {

void LocationJson::Write(JsonWriter& writer, const Location& location)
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

Location LocationJson::Read(JsonReader& reader)
{
    // Checked before the object is opened, so that the error says what was expected at this
    // position.
    if (reader.PeekKind() == JsonValueKind::Null)
        reader.Fail("A location is needed here, not null.");
    Location location;
    reader.BeginObject();
    std::string_view member;
    // Names must match exactly, and a repeated member is set again: "Height" 10 followed by
    // "Height" 20 leaves 20.
    while (reader.NextMember(member)) {
        if (member == "Name")
            location.SetName(reader.ReadStringOrNull().value_or(std::string()));
        else if (member == "TimeZoneId")
            location.SetTimeZoneId(reader.ReadStringOrNull().value_or(std::string()));
        else if (member == "Latitude")
            location.SetLatitude(reader.ReadDouble());
        else if (member == "Longitude")
            location.SetLongitude(reader.ReadDouble());
        else if (member == "Height")
            location.SetHeight(reader.ReadDouble());
        else
            reader.SkipValue();
    }
    return location;
}

}  // namespace orbalt
