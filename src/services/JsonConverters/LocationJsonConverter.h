#pragma once

#include <optional>

#include "ephemeris/Location.h"

namespace orbalt {

class JsonReader;
class JsonWriter;

// The stored form of a Location: {"Name", "TimeZoneId", "Latitude", "Longitude", "Height"} in
// this order (height in feet). An absent location is JSON null.
class LocationJsonConverter {
public:
    // The location as a document holds it: a zone looked up for it is written; a text that was
    // null (or missing) is written as null until it is set.
    static void Write(JsonWriter& writer, const Location& location);
    // The location as the shared list holds it: a zone looked up at the load is not written,
    // the file keeps what it gave (null or "").
    static void WriteListElement(JsonWriter& writer, const Location& location);
    static void WriteOrNull(JsonWriter& writer, const std::optional<Location>& location);
    // Members in any order, by their exact names; missing texts are null, missing numbers 0;
    // unknown members are passed over. Null is refused (ReadOrNull takes it).
    static Location Read(JsonReader& reader);
    static std::optional<Location> ReadOrNull(JsonReader& reader);
};

}  // namespace orbalt
