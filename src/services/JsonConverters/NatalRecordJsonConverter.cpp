/*
 * Writes a natal record as a JSON object and reads it back so that a later write can reproduce
 * what the source held. The record's own fields carry the values, and its stored form carries what
 * they cannot show: which texts were null, the zone mark of the date-time, and whether the time
 * zone was looked up. Read gathers the marks it finds beside the values, and the shared write
 * routine consults them, using the zone mark and the looked-up flag only for list elements.
 */
#include "services/JsonConverters/NatalRecordJsonConverter.h"

#include <optional>
#include <string>
#include <string_view>

#include "base/Json/JsonDateTime.h"
#include "base/Json/JsonReader.h"
#include "base/Json/JsonWriter.h"

namespace orbalt {

namespace {

void WriteText(JsonWriter& writer, const std::string& text, bool storedNull)
{
    // Null is written only when the mark is set and the text is still empty; a text that has been
    // filled in since goes out as a string despite the mark.
    if (storedNull && text.empty())
        writer.Null();
    else
        writer.String(text);
}

void WriteRecord(JsonWriter& writer, const NatalRecord& record, bool asListElement)
{
    const NatalRecord::StoredForm& stored = record.Stored();
    writer.BeginObject();
    writer.Key("Name");
    WriteText(writer, record.Name(), stored.NameNull);
    writer.Key("NatalDateTime");
    // The documents hold clock times without a zone; the shared list keeps the mark it was given.
    JsonDateTime::Write(writer, record.NatalDateTime(), asListElement ? stored.NatalDateTimeMark : ZoneMark{});
    writer.Key("TimeZoneId");
    // The list must not gain a zone its file did not give: with TimeZoneIdNull set it gets null
    // here, otherwise "". A zone that was not looked up is written as it stands.
    if (asListElement && stored.TimeZoneIdLookedUp)
        WriteText(writer, std::string(), stored.TimeZoneIdNull);
    else
        WriteText(writer, record.TimeZoneId(), stored.TimeZoneIdNull);
    writer.Key("LocationName");
    WriteText(writer, record.LocationName(), stored.LocationNameNull);
    writer.Key("Latitude");
    writer.Number(record.Latitude());
    writer.Key("Longitude");
    writer.Number(record.Longitude());
    writer.Key("Height");
    writer.Number(record.Height());
    writer.EndObject();
}

}  // namespace

void NatalRecordJsonConverter::Write(JsonWriter& writer, const NatalRecord& record)
{
    WriteRecord(writer, record, false);
}

void NatalRecordJsonConverter::WriteListElement(JsonWriter& writer, const NatalRecord& record)
{
    WriteRecord(writer, record, true);
}

NatalRecord NatalRecordJsonConverter::Read(JsonReader& reader)
{
    if (reader.PeekKind() == JsonValueKind::Null)
        reader.Fail("A natal record is needed here, not null.");
    NatalRecord record;
    // Set before the members are read, so an object without "NatalDateTime" ends with this fixed
    // value.
    record.SetNatalDateTime(JsonDateTime::Zero());
    // A text member that is missing is null.
    NatalRecord::StoredForm stored;
    // The marks start as null and are recomputed when their member turns up: "Name": "" clears
    // NameNull, "Name": null leaves it set.
    stored.NameNull = true;
    stored.TimeZoneIdNull = true;
    stored.LocationNameNull = true;
    reader.BeginObject();
    std::string_view member;
    while (reader.NextMember(member)) {
        if (member == "Name") {
            std::optional<std::string> name = reader.ReadStringOrNull();
            stored.NameNull = !name;
            record.SetName(name.value_or(std::string()));
        } else if (member == "NatalDateTime") {
            // The clock value and its zone mark are kept apart: the value goes into the record,
            // the mark only into the stored form.
            const JsonDateTime::Parsed natal = JsonDateTime::ReadMarked(reader);
            record.SetNatalDateTime(natal.Value);
            stored.NatalDateTimeMark = natal.Mark;
        } else if (member == "TimeZoneId") {
            std::optional<std::string> zone = reader.ReadStringOrNull();
            stored.TimeZoneIdNull = !zone;
            record.SetTimeZoneId(zone.value_or(std::string()));
        } else if (member == "LocationName") {
            std::optional<std::string> place = reader.ReadStringOrNull();
            stored.LocationNameNull = !place;
            record.SetLocationName(place.value_or(std::string()));
        } else if (member == "Latitude") {
            record.SetLatitude(reader.ReadDouble());
        } else if (member == "Longitude") {
            record.SetLongitude(reader.ReadDouble());
        } else if (member == "Height") {
            record.SetHeight(reader.ReadDouble());
        } else {
            reader.SkipValue();
        }
    }
    // Handed over after the last setter, so that nothing a setter does to the stored form can
    // replace the marks just read.
    record.SetStored(stored);
    return record;
}

}  // namespace orbalt
