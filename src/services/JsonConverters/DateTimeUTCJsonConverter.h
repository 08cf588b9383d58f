#pragma once

#include "ephemeris/DateTimeUTC.h"

namespace orbalt {

class JsonReader;
class JsonWriter;

// The stored form of a DateTimeUTC: one JSON string, DateTimeUTC::ToString() (23 characters,
// seconds cut to milliseconds, a period as the decimal separator).
class DateTimeUTCJsonConverter {
public:
    static void Write(JsonWriter& writer, const DateTimeUTC& time);
    // DateTimeUTC::Parse of the string, whose errors pass through unchanged; a JSON null is no
    // text, which Parse refuses with its argument-range error.
    static DateTimeUTC Read(JsonReader& reader);
};

}  // namespace orbalt
