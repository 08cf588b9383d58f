#include "documents/EventJson.h"

#include "base/Json/JsonDateTime.h"
#include "base/Json/JsonReader.h"
#include "base/Json/JsonWriter.h"
#include "documents/DateTimeUtcJson.h"
#include "documents/EnumJson.h"

namespace orbalt {

void EventJson::Write(JsonWriter& writer, const Event& event)
{
    writer.BeginObject();
    writer.Key("DateTimeUtc");
    DateTimeUtcJson::Write(writer, event.DateTimeUtc());
    writer.Key("DateTime");
    JsonDateTime::Write(writer, event.DateTime());
    writer.Key("EventType");
    EnumJson::Write(writer, event.EventType());
    writer.Key("EventTypeName");
    writer.String(event.EventTypeName());
    writer.Key("EventDescription");
    writer.String(event.EventDescription());
    writer.Key("EventMetrics");
    writer.BeginArray();
    for (const std::string& metric : event.EventMetrics())
        writer.String(metric);
    writer.EndArray();
    writer.EndObject();
}

std::shared_ptr<const Event> EventJson::Read(JsonReader& reader, std::size_t metricCount)
{
    if (reader.PeekKind() == JsonValueKind::Null)
        reader.Fail("An event is needed here, not null.");
    std::optional<DateTimeUTC> dateTimeUtc;
    LocalDateTime dateTime = JsonDateTime::Zero();
    EventType eventType = EventType::MundaneAspect;
    std::string eventTypeName;
    std::string eventDescription;
    std::vector<std::string> metrics;

    reader.BeginObject();
    std::string_view member;
    while (reader.NextMember(member)) {
        if (member == "DateTimeUtc") {
            dateTimeUtc = DateTimeUtcJson::Read(reader);
        } else if (member == "DateTime") {
            dateTime = JsonDateTime::Read(reader);
        } else if (member == "EventType") {
            eventType = EnumJson::Read<EventType>(reader);
        } else if (member == "EventTypeName") {
            eventTypeName = reader.ReadStringOrNull().value_or(std::string());
        } else if (member == "EventDescription") {
            eventDescription = reader.ReadStringOrNull().value_or(std::string());
        } else if (member == "EventMetrics") {
            metrics.clear();
            if (reader.TryReadNull())
                continue;
            metrics.reserve(metricCount);
            reader.BeginArray();
            while (reader.NextElement())
                metrics.push_back(reader.ReadStringOrNull().value_or(std::string()));
        } else {
            reader.SkipValue();
        }
    }
    if (!dateTimeUtc)
        reader.Fail("The event has no \"DateTimeUtc\".");
    return std::make_shared<const Event>(*dateTimeUtc, dateTime, eventType, std::move(eventTypeName),
                                         std::move(eventDescription), std::move(metrics));
}

}  // namespace orbalt
