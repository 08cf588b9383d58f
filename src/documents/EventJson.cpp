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
    const Event::StoredTexts* stored = event.Stored();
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
    text(event.EventTypeName(), stored != nullptr && stored->EventTypeName);
    writer.Key("EventDescription");
    if (event.IsDescriptionForm()) {
        // The sentence as this culture reads it, for a reader that knows no other member; and,
        // when it has numbers or moments, the form each reader shows in their own culture. A
        // form without fields reads the same everywhere: the text alone says it.
        const std::string shown = event.EventDescription();
        writer.String(shown);
        if (shown != event.DescriptionForm()) {
            writer.Key("EventSentence");
            writer.String(event.DescriptionForm());
        }
    } else {
        // A sentence read from a document goes back as it was read, its text and its form
        // each, whichever of them is shown.
        text(event.DescriptionForm(), stored != nullptr && stored->EventDescription);
        switch (stored != nullptr ? stored->Form : Event::StoredForm::None) {
        case Event::StoredForm::None:
            break;
        case Event::StoredForm::Null:
            writer.Key("EventSentence");
            writer.Null();
            break;
        case Event::StoredForm::Readable:
        case Event::StoredForm::Unreadable:
            writer.Key("EventSentence");
            writer.String(stored->FormText);
            break;
        }
    }
    writer.Key("EventMetrics");
    const std::vector<std::string>& metrics = event.EventMetrics();
    if (stored != nullptr && stored->EventMetrics && metrics.empty()) {
        writer.Null();
    } else {
        writer.BeginArray();
        std::size_t nextNull = 0;
        for (std::size_t index = 0; index < metrics.size(); ++index) {
            bool wasNull = false;
            if (stored != nullptr && nextNull < stored->Metrics.size() && stored->Metrics[nextNull] == index) {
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
    std::vector<std::string> metrics;
    // A text or list not there reads as none, which is written as null.
    Event::StoredTexts stored;
    stored.EventTypeName = stored.EventDescription = stored.EventMetrics = true;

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
            stored.EventTypeName = ReadText(reader, eventTypeName);
        } else if (member == "EventDescription") {
            stored.EventDescription = ReadText(reader, eventDescription);
        } else if (member == "EventSentence") {
            if (reader.TryReadNull())
                stored.KeepForm(std::nullopt);
            else
                stored.KeepForm(std::string(reader.ReadStringView()));
        } else if (member == "EventMetrics") {
            metrics.clear();
            stored.Metrics.clear();
            stored.EventMetrics = reader.TryReadNull();
            if (stored.EventMetrics)
                continue;
            metrics.reserve(metricCount);
            reader.BeginArray();
            // Each value is made once, in its place in the row.
            while (reader.NextElement()) {
                if (reader.TryReadNull()) {
                    stored.Metrics.push_back(metrics.size());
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
    auto event = std::make_shared<Event>(*dateTimeUtc, dateTime, eventType, std::move(eventTypeName),
                                         std::move(eventDescription), std::move(metrics));
    if (stored.Any())
        event->KeepStored(std::make_shared<const Event::StoredTexts>(std::move(stored)));
    return event;
}

}  // namespace orbalt
