#pragma once

#include <cstddef>
#include <memory>

#include "events/Event.h"

namespace orbalt {

class JsonReader;
class JsonWriter;

// A found event as the documents store it: {"DateTimeUtc", "DateTime", "EventType",
// "EventTypeName", "EventDescription", "EventMetrics"}, a snapshot of what the run showed.
// A sentence with numbers or moments is also written in its form ("EventSentence", the
// SentenceText form), from which a reader shows it in their own culture; "EventDescription"
// holds it as the writer's culture reads it, which is what a reader that knows no
// "EventSentence" (and a document written before it) shows as it stands, and what is shown
// wherever the form cannot be filled whole.
class EventJson {
public:
    // An event read from a document is written as it was read: a text, a column value or the
    // list of them read as null (or not there) as null, its sentence's text and form as
    // stored.
    static void Write(JsonWriter& writer, const Event& event);
    // Members in any order, unknown ones skipped. The instant must be there (an event without
    // one could not be written again). The column values are taken as they stand, as many
    // as there are (none when missing or null; `metricCount`, the study's column count, only
    // sizes the list): the grid leaves a column without a value blank. A null text reads as
    // the empty text, and the event remembers it was null; an event code that names no kind is kept with its stored name.
    static std::shared_ptr<const Event> Read(JsonReader& reader, std::size_t metricCount);
};

}  // namespace orbalt
