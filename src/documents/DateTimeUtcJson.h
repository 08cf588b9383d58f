#pragma once

#include <optional>
#include <string_view>

#include "ephemeris/DateTimeUTC.h"

namespace orbalt {

class JsonReader;
class JsonWriter;

// The instant of an event as the documents store it: one string of exactly 23 characters,
// "YYYY-MM-DDTHH:MM:SS.mmm", seconds cut (not rounded) to milliseconds. Reading checks the
// text strictly (digits, separators, a real date and time) before the Julian day is
// computed from it, so a damaged instant is a document error, not a failure elsewhere.
class DateTimeUtcJson {
public:
    // An instant whose text is not of that form (a year past 9999) cannot be written.
    static void Write(JsonWriter& writer, const DateTimeUTC& value);
    static DateTimeUTC Read(JsonReader& reader);

    // The six fields of a text of the strict form; nothing for any other text.
    struct Fields {
        int Year, Month, Day, Hour, Minute;
        double Seconds;
    };
    static std::optional<Fields> Parse(std::string_view text);
};

}  // namespace orbalt
