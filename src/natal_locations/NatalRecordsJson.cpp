/*
 * Turns natal records into JSON text and back, going straight through JsonWriter and JsonReader
 * with no document tree in between. Write emits the members in a fixed order, on which reading
 * does not depend. Read walks the array and leaves each object to ReadNatalRecord, which picks a
 * setter by member name.
 */
#include "natal_locations/NatalRecordsJson.h"

#include "base/Json/JsonDateTime.h"
#include "base/Json/JsonReader.h"
#include "base/Json/JsonWriter.h"

namespace orbalt {

namespace {

// The clock digits of a date-time, with or without a zone mark (see the class comment).
LocalDateTime ReadNatalDateTime(JsonReader& reader)
{
    // Taken before the string is read, since reading moves the offset on: the error then points at
    // the start of the value.
    const std::size_t at = reader.Offset();
    const auto parsed = JsonDateTime::Parse(reader.ReadStringView());
    if (!parsed)
        reader.FailAt(at, "The natal date-time is not an ISO 8601 date and time.");
    // Just the clock digits go on: "1990-05-01T12:00:00+02:00" and "1990-05-01T12:00:00Z" both
    // give 12:00:00.
    return parsed->Value;
}

NatalRecord ReadNatalRecord(JsonReader& reader)
{
    NatalRecord record;
    // Set ahead of the members, so that an object without "NatalDateTime" gets this fixed value.
    record.SetNatalDateTime(JsonDateTime::Zero());
    reader.BeginObject();
    std::string_view member;
    while (reader.NextMember(member)) {
        // Each branch has to consume its value, the last one by skipping it, so that NextMember
        // finds the next name. The texts accept null and turn it into "".
        if (member == "Name")
            record.SetName(reader.ReadStringOrNull().value_or(std::string()));
        else if (member == "NatalDateTime")
            record.SetNatalDateTime(ReadNatalDateTime(reader));
        else if (member == "TimeZoneId")
            record.SetTimeZoneId(reader.ReadStringOrNull().value_or(std::string()));
        else if (member == "LocationName")
            record.SetLocationName(reader.ReadStringOrNull().value_or(std::string()));
        else if (member == "Latitude")
            record.SetLatitude(reader.ReadDouble());
        else if (member == "Longitude")
            record.SetLongitude(reader.ReadDouble());
        else if (member == "Height")
            record.SetHeight(reader.ReadDouble());
        else
            reader.SkipValue();
    }
    return record;
}

}  // namespace

std::string NatalRecordsJson::Write(const std::vector<NatalRecord>& records)
{
    // The shared lists are one line without blanks, as the other programs of the family write them.
    JsonWriter writer(JsonWriter::Layout::Compact);
    // An empty list still gives an array, "[]", which Read returns as an empty vector and not as
    // none.
    writer.BeginArray();
    for (const auto& record : records) {
        writer.BeginObject();
        writer.Key("Name");
        writer.String(record.Name());
        writer.Key("NatalDateTime");
        JsonDateTime::Write(writer, record.NatalDateTime());
        writer.Key("TimeZoneId");
        writer.String(record.TimeZoneId());
        writer.Key("LocationName");
        writer.String(record.LocationName());
        writer.Key("Latitude");
        writer.Number(record.Latitude());
        writer.Key("Longitude");
        writer.Number(record.Longitude());
        writer.Key("Height");
        writer.Number(record.Height());
        writer.EndObject();
    }
    writer.EndArray();
    return writer.TakeText();
}

std::optional<std::vector<NatalRecord>> NatalRecordsJson::Read(std::string_view text)
{
    JsonReader reader(text);
    // Tested before BeginArray, because null is no array. ReadEnd is still called, so that text
    // after the null is not passed over.
    if (reader.TryReadNull()) {
        reader.ReadEnd();
        return std::nullopt;
    }
    std::vector<NatalRecord> records;
    reader.BeginArray();
    while (reader.NextElement()) {
        // TryReadNull consumes the null it finds, so the loop moves on: "[null,{}]" gives one
        // record, with every member at its default.
        if (!reader.TryReadNull())
            records.push_back(ReadNatalRecord(reader));
    }
    reader.ReadEnd();
    return records;
}

}  // namespace orbalt
