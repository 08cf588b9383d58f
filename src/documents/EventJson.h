#pragma once

#include <cstddef>
#include <memory>

#include "events/Event.h"

namespace orbalt {

class JsonReader;
class JsonWriter;

// A found event as the documents store it: {"DateTimeUtc", "DateTime", "EventType",
// "EventTypeName", "EventDescription", "EventMetrics"}, a snapshot of what the run showed.
class EventJson {
public:
    static void Write(JsonWriter& writer, const Event& event);
    // Members in any order, unknown ones skipped. The instant and the column values must
    // be there, and there must be exactly `metricCount` values, one per column of the
    // study's grid: anything else could not be shown. A null text reads as the empty text.
    static std::shared_ptr<const Event> Read(JsonReader& reader, std::size_t metricCount);
};

}  // namespace orbalt
