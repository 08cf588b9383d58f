#include "services/JsonConverters/NatalRecordJsonConverter.h"

#include <string>
#include <string_view>

#include "base/Json/JsonDateTime.h"
#include "base/Json/JsonReader.h"
#include "base/Json/JsonWriter.h"

namespace orbalt {

void NatalRecordJsonConverter::Write(JsonWriter& writer, const NatalRecord& record)
{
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

NatalRecord NatalRecordJsonConverter::Read(JsonReader& reader)
{
    if (reader.PeekKind() == JsonValueKind::Null)
        reader.Fail("A natal record is needed here, not null.");
    NatalRecord record;
    record.SetNatalDateTime(JsonDateTime::Zero());
    reader.BeginObject();
    std::string_view member;
    while (reader.NextMember(member)) {
        if (member == "Name")
            record.SetName(reader.ReadStringOrNull().value_or(std::string()));
        else if (member == "NatalDateTime")
            record.SetNatalDateTime(JsonDateTime::Read(reader));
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

}  // namespace orbalt
