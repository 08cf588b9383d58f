/*
 * Turns a list of locations into JSON text and back, streaming both ways with no document tree
 * between. Write gives every object the same five members in a fixed order. Read steps through the
 * array and leaves each element that is not null to ReadLocation, which takes one whole object off
 * the shared reader, so that the loop can go on with the next element.
 */
#include "natal_locations/LocationsJson.h"

#include "base/Json/JsonReader.h"
#include "base/Json/JsonWriter.h"

namespace orbalt {

namespace {

// A null name or zone becomes an empty string; a member that does not occur leaves what a fresh
// Location holds.
Location ReadLocation(JsonReader& reader)
{
    Location location;
    reader.BeginObject();
    std::string_view member;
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

}  // namespace

std::string LocationsJson::Write(const std::vector<Location>& locations)
{
    // The shared lists are one line without blanks, as the other programs of the family write them.
    JsonWriter writer(JsonWriter::Layout::Compact);
    writer.BeginArray();
    for (const auto& location : locations) {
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
    writer.EndArray();
    return writer.TakeText();
}

std::optional<std::vector<Location>> LocationsJson::Read(std::string_view text)
{
    JsonReader reader(text);
    // Null has to be tried before BeginArray: "null" gives no list at all, "[]" an empty one.
    if (reader.TryReadNull()) {
        reader.ReadEnd();
        return std::nullopt;
    }
    std::vector<Location> locations;
    reader.BeginArray();
    while (reader.NextElement()) {
        if (!reader.TryReadNull())
            locations.push_back(ReadLocation(reader));
    }
    // The list is returned only once the end of the text is found right after the array.
    reader.ReadEnd();
    return locations;
}

}  // namespace orbalt
