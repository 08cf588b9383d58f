#pragma once

#include "ephemeris/Body.h"

namespace orbalt {

class JsonReader;
class JsonWriter;

// The stored form of a Body: {"Nbr", "Name", "ShortName", "BodyType"} in this order. Whether the
// body goes retrograde is not stored; a body read back has it false (bodies match by number).
class BodyJsonConverter {
public:
    static void Write(JsonWriter& writer, const Body& body);
    // Members in any order; a missing number is 0, a missing or null name the empty text, a
    // missing type CardinalPoint; unknown members are passed over. A number that is not a
    // 32-bit integer, or a type that names no body class, is a JsonError.
    static Body Read(JsonReader& reader);
};

}  // namespace orbalt
