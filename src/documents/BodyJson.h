#pragma once

#include "ephemeris/Body.h"

namespace orbalt {

class JsonReader;
class JsonWriter;

// A body as the documents store it: {"Nbr", "Name", "ShortName", "BodyType"}. Whether it
// goes retrograde is not stored; a body read back has it false, and the body tables find it
// again by its number.
class BodyJson {
public:
    static void Write(JsonWriter& writer, const Body& body);
    // Members in any order; a missing one keeps its starting value (0, the empty name,
    // CardinalPoint); other members are skipped whole. A body type outside the
    // enumeration is refused.
    static Body Read(JsonReader& reader);
};

}  // namespace orbalt
