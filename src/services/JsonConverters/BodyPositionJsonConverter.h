#pragma once

#include "ephemeris/BodyPosition.h"

namespace orbalt {

class JsonReader;
class JsonWriter;

// The stored form of a BodyPosition: "BodyNbr", then the longitude, latitude and distance and
// their three speeds, as numbers that read back to the same doubles.
class BodyPositionJsonConverter {
public:
    static void Write(JsonWriter& writer, const BodyPosition& position);
    // Members in any order, missing ones 0, unknown ones passed over; a value of another kind
    // is a JsonError.
    static BodyPosition Read(JsonReader& reader);
};

}  // namespace orbalt
