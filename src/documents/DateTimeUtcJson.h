#pragma once

#include <optional>
#include <string_view>

#include "ephemeris/DateTimeUTC.h"

namespace orbalt {

class JsonReader;
class JsonWriter;

// The instant of an event as the documents store it: one string of 23 characters,
// "YYYY-MM-DDTHH:MM:SS.mmm", seconds cut (not rounded) to milliseconds, always written in
// exactly that form. Reading takes each field at its place, as other programs of the family
// do: the characters between the fields are not examined, characters after the 23rd are
// ignored, and blanks or a sign around a field's digits are taken; the date and time must be
// a real one (a damaged instant is a document error, not a failure elsewhere).
class DateTimeUtcJson {
public:
    // An instant whose text is not of that form (a year past 9999) cannot be written.
    static void Write(JsonWriter& writer, const DateTimeUTC& value);
    static DateTimeUTC Read(JsonReader& reader);

    struct Fields {
        int Year, Month, Day, Hour, Minute;
        double Seconds;
    };
    // The six fields of a text as reading takes it; nothing for a text shorter than 23
    // characters, a field that is no number, or an impossible date or time.
    static std::optional<Fields> Parse(std::string_view text);
    // Whether a text is exactly the written form (digits and separators in place).
    static bool IsWrittenForm(std::string_view text);
};

}  // namespace orbalt
