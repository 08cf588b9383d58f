#include "documents/EventJson.h"

#include <optional>
#include <string>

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
    // The sentence as this culture reads it, for a reader that knows no other member; and, when
    // it has numbers or moments, the form each reader shows in their own culture.
    const std::string shown = event.EventDescription();
    writer.Key("EventDescription");
    writer.String(shown);
    // A form without fields reads the same everywhere: the text alone says it.
    if (event.IsDescriptionForm() && shown != event.DescriptionForm()) {
        writer.Key("EventSentence");
        writer.String(event.DescriptionForm());
    }
    writer.Key("EventMetrics");
    writer.BeginArray();
    for (const std::string& metric : event.EventMetrics())
        writer.String(metric);
    writer.EndArray();
    writer.EndObject();
}

namespace {

// A text member read straight into its place: null is the empty text.
void ReadText(JsonReader& reader, std::string& text)
{
    if (reader.TryReadNull())
        text.clear();
    else
        text.assign(reader.ReadStringView());
}

}  // namespace

std::shared_ptr<const Event> EventJson::Read(JsonReader& reader, std::size_t metricCount)
{
    if (reader.PeekKind() == JsonValueKind::Null)
        reader.Fail("An event is needed here, not null.");
    std::optional<DateTimeUTC> dateTimeUtc;
    LocalDateTime dateTime = JsonDateTime::Zero();
    EventType eventType = EventType::MundaneAspect;
    std::string eventTypeName;
    std::string eventDescription;
    std::optional<std::string> sentence;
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
            ReadText(reader, eventTypeName);
        } else if (member == "EventDescription") {
            ReadText(reader, eventDescription);
        } else if (member == "EventSentence") {
            if (reader.TryReadNull())
                sentence.reset();
            else
                sentence.emplace(reader.ReadStringView());
        } else if (member == "EventMetrics") {
            metrics.clear();
            if (reader.TryReadNull())
                continue;
            metrics.reserve(metricCount);
            reader.BeginArray();
            // Each value is made once, in its place in the row.
            while (reader.NextElement()) {
                if (reader.TryReadNull())
                    metrics.emplace_back();
                else
                    metrics.emplace_back(reader.ReadStringView());
            }
        } else {
            reader.SkipValue();
        }
    }
    if (!dateTimeUtc)
        reader.Fail("The event has no \"DateTimeUtc\".");
    // With its form a sentence is read in each reader's culture; a document written before the
    // form holds only the text, which is shown as it stands.
    if (sentence)
        return std::make_shared<const Event>(*dateTimeUtc, dateTime, eventType, std::move(eventTypeName),
                                             std::move(*sentence), std::move(metrics), true);
    return std::make_shared<const Event>(*dateTimeUtc, dateTime, eventType, std::move(eventTypeName),
                                         std::move(eventDescription), std::move(metrics));
}

}  // namespace orbalt
