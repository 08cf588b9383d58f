/*
 * Writes a Location as a JSON object and builds one back, keeping a text that was null apart from
 * one that was empty. Both object writers share one routine, whose flag tells a document from a
 * list element. The marks that steer it sit in the location's stored form, where Read puts the two
 * for the texts.
 */
#include "services/JsonConverters/LocationJsonConverter.h"

#include <string>
#include <string_view>

#include "base/Json/JsonReader.h"
#include "base/Json/JsonWriter.h"

namespace orbalt {

namespace {

void WriteLocationText(JsonWriter& writer, const std::string& text, bool storedNull)
{
    // The mark counts only while the text is empty: with storedNull set, "" goes out as null but
    // "Rome" as "Rome", so a mark left from reading cannot hide a text.
    if (storedNull && text.empty())
        writer.Null();
    else
        writer.String(text);
}

void WriteLocation(JsonWriter& writer, const Location& location, bool asListElement)
{
    const Location::StoredForm& stored = location.Stored();
    if (stored.Absent) {
        writer.Null();
        return;
    }
    writer.BeginObject();
    writer.Key("Name");
    WriteLocationText(writer, location.Name(), stored.NameNull);
    writer.Key("TimeZoneId");
    // A looked-up zone is replaced by the empty text, which the mark then turns into null or "". A
    // document takes the other branch and gets the zone itself.
    if (asListElement && stored.TimeZoneIdLookedUp)
        WriteLocationText(writer, std::string(), stored.TimeZoneIdNull);
    else
        WriteLocationText(writer, location.TimeZoneId(), stored.TimeZoneIdNull);
    writer.Key("Latitude");
    writer.Number(location.Latitude());
    writer.Key("Longitude");
    writer.Number(location.Longitude());
    writer.Key("Height");
    writer.Number(location.Height());
    writer.EndObject();
}

}  // namespace

void LocationJsonConverter::Write(JsonWriter& writer, const Location& location)
{
    WriteLocation(writer, location, false);
}

void LocationJsonConverter::WriteListElement(JsonWriter& writer, const Location& location)
{
    WriteLocation(writer, location, true);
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
    // ReadOrNull takes a null before it calls here, so this refusal is for callers that require a
    // location.
    if (reader.PeekKind() == JsonValueKind::Null)
        reader.Fail("A location is needed here, not null.");
    std::optional<std::string> name;
    std::optional<std::string> timeZoneId;
    double latitude = 0.0;
    double longitude = 0.0;
    double height = 0.0;
    reader.BeginObject();
    std::string_view member;
    // A repeated member overwrites the earlier value, so the last one counts, also when it is a
    // null text.
    while (reader.NextMember(member)) {
        if (member == "Name")
            name = reader.ReadStringOrNull();
        else if (member == "TimeZoneId")
            timeZoneId = reader.ReadStringOrNull();
        else if (member == "Latitude")
            latitude = reader.ReadDouble();
        else if (member == "Longitude")
            longitude = reader.ReadDouble();
        else if (member == "Height")
            height = reader.ReadDouble();
        else
            reader.SkipValue();
    }
    // A text member that is missing is null.
    Location location(name.value_or(std::string()), timeZoneId.value_or(std::string()), latitude, longitude, height);
    // Here "Name": "" gives NameNull false, while null or no member gives true, though the
    // location's name is empty in each case.
    location.SetStored({.NameNull = !name, .TimeZoneIdNull = !timeZoneId});
    return location;
}

std::optional<Location> LocationJsonConverter::ReadOrNull(JsonReader& reader)
{
    if (reader.TryReadNull())
        return std::nullopt;
    return Read(reader);
}

}  // namespace orbalt
