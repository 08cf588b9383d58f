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
    // What a document held as null goes back as null, so that a save that changed nothing
    // changes nothing in the file.
    const Event::StoredNulls* nulls = event.Nulls();
    auto text = [&writer](const std::string& value, bool wasNull) {
        if (wasNull && value.empty())
            writer.Null();
        else
            writer.String(value);
    };
    writer.BeginObject();
    writer.Key("DateTimeUtc");
    DateTimeUtcJson::Write(writer, event.DateTimeUtc());
    writer.Key("DateTime");
    JsonDateTime::Write(writer, event.DateTime());
    writer.Key("EventType");
    EnumJson::Write(writer, event.EventType());
    writer.Key("EventTypeName");
    text(event.EventTypeName(), nulls != nullptr && nulls->EventTypeName);
    // The sentence as this culture reads it, for a reader that knows no other member; and, when
    // it has numbers or moments, the form each reader shows in their own culture.
    const std::string shown = event.EventDescription();
    writer.Key("EventDescription");
    text(shown, nulls != nullptr && nulls->EventDescription);
    // A form without fields reads the same everywhere: the text alone says it.
    if (event.IsDescriptionForm() && shown != event.DescriptionForm()) {
        writer.Key("EventSentence");
        writer.String(event.DescriptionForm());
    }
    writer.Key("EventMetrics");
    const std::vector<std::string>& metrics = event.EventMetrics();
    if (nulls != nullptr && nulls->EventMetrics && metrics.empty()) {
        writer.Null();
    } else {
        writer.BeginArray();
        std::size_t nextNull = 0;
        for (std::size_t index = 0; index < metrics.size(); ++index) {
            bool wasNull = false;
            if (nulls != nullptr && nextNull < nulls->Metrics.size() && nulls->Metrics[nextNull] == index) {
                wasNull = true;
                ++nextNull;
            }
            text(metrics[index], wasNull);
        }
        writer.EndArray();
    }
    writer.EndObject();
}

namespace {

// A text member read straight into its place: null is the empty text (and true is given
// back, so that it is written back as null).
bool ReadText(JsonReader& reader, std::string& text)
{
    if (reader.TryReadNull()) {
        text.clear();
        return true;
    }
    text.assign(reader.ReadStringView());
    return false;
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
    Event::StoredNulls nulls;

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
            nulls.EventTypeName = ReadText(reader, eventTypeName);
        } else if (member == "EventDescription") {
            nulls.EventDescription = ReadText(reader, eventDescription);
        } else if (member == "EventSentence") {
            if (reader.TryReadNull())
                sentence.reset();
            else
                sentence.emplace(reader.ReadStringView());
        } else if (member == "EventMetrics") {
            metrics.clear();
            nulls.Metrics.clear();
            nulls.EventMetrics = reader.TryReadNull();
            if (nulls.EventMetrics)
                continue;
            metrics.reserve(metricCount);
            reader.BeginArray();
            // Each value is made once, in its place in the row.
            while (reader.NextElement()) {
                if (reader.TryReadNull()) {
                    nulls.Metrics.push_back(metrics.size());
                    metrics.emplace_back();
                } else {
                    metrics.emplace_back(reader.ReadStringView());
                }
            }
        } else {
            reader.SkipValue();
        }
    }
    if (!dateTimeUtc)
        reader.Fail("The event has no \"DateTimeUtc\".");
    // With its form a sentence is read in each reader's culture; a document written before the
    // form holds only the text, which is shown as it stands.
    auto event = sentence
        ? std::make_shared<Event>(*dateTimeUtc, dateTime, eventType, std::move(eventTypeName),
                                  std::move(*sentence), std::move(metrics), true)
        : std::make_shared<Event>(*dateTimeUtc, dateTime, eventType, std::move(eventTypeName),
                                  std::move(eventDescription), std::move(metrics));
    if (nulls.EventTypeName || nulls.EventDescription || nulls.EventMetrics || !nulls.Metrics.empty())
        event->KeepNulls(std::make_shared<const Event::StoredNulls>(std::move(nulls)));
    return event;
}

}  // namespace orbalt
