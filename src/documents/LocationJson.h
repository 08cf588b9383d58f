#pragma once

#include "ephemeris/Location.h"

namespace orbalt {

class JsonReader;
class JsonWriter;

// A place as the documents store it: {"Name", "TimeZoneId", "Latitude", "Longitude",
// "Height"} (degrees north and east, feet). Members in any order; a missing one reads as
// the empty text or 0; a null text reads as the empty text.
class LocationJson {
public:
    static void Write(JsonWriter& writer, const Location& location);
    // An object; null is refused, since every study and the defaults need a place.
    static Location Read(JsonReader& reader);
};

}  // namespace orbalt
