#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/LocalDateTime.h"
#include "base/ZoneMark.h"

namespace orbalt {

class JsonReader;
class JsonWriter;

// The date-time string of the stored documents: a calendar date and clock time without a
// zone, "yyyy-MM-ddTHH:mm:ss", then a point and the fraction of the second only when it is
// not zero (up to 7 digits, trailing zeros dropped): 2000-01-01T00:00:00, 2000-01-01T06:30:00.5.
//
// Reading takes the ISO 8601 extended forms (a date alone, or a date with the time to
// minutes, seconds or a fraction). The documents hold clock times without a zone; a text
// that carries "Z" or an offset (older files wrote some birth times with the computer's
// offset) keeps its clock digits: converting it into the computer's zone would shift the
// stored time by however far that zone lies from the one it was written in.
class JsonDateTime {
public:
    struct Parsed {
        LocalDateTime Value;
        ZoneMark Mark;
    };

    // 0001-01-01T00:00:00, the value of a date-time member that a document leaves out.
    static LocalDateTime Zero();

    // A year outside 1 to 9999 cannot be written: a JsonError.
    // A mark other than none is appended as read: "Z", or "+hh:mm" / "-hh:mm".
    static void Append(std::string& out, const LocalDateTime& value, const ZoneMark& mark = {});
    static std::string Format(const LocalDateTime& value, const ZoneMark& mark = {});
    // The clock fields as written, with the zone mark the text carries; nothing when the
    // text is no ISO 8601 date-time or names an impossible date or time.
    static std::optional<Parsed> Parse(std::string_view text);

    static void Write(JsonWriter& writer, const LocalDateTime& value, const ZoneMark& mark = {});
    // The next value, a date-time string; its clock digits, whatever zone mark it carries.
    static LocalDateTime Read(JsonReader& reader);
    // The same, with the mark, for a record that writes it back as it was read.
    static Parsed ReadMarked(JsonReader& reader);
};

}  // namespace orbalt
