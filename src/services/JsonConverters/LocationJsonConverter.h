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
    static void Write(JsonWriter& writer, const Location& location);
    static void WriteOrNull(JsonWriter& writer, const std::optional<Location>& location);
    // Members in any order, by their exact names; missing texts are empty, missing numbers 0;
    // unknown members are passed over. Null is refused (ReadOrNull takes it).
    static Location Read(JsonReader& reader);
    static std::optional<Location> ReadOrNull(JsonReader& reader);
};

}  // namespace orbalt
