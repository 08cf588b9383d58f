#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/LocalDateTime.h"

namespace orbalt {

class JsonReader;
class JsonWriter;

// The time-span string of the stored documents: [-][d.]hh:mm:ss[.fffffff], the day count only
// when it is not zero and the fraction (always 7 digits) only when it is not zero, as in
// 14:30:00 or 1.02:03:04.5000000. Reading also takes the shorter shapes "d" and "hh:mm".
class JsonTimeSpan {
public:
    static void Append(std::string& out, Ticks value);
    static std::string Format(Ticks value);
    // Nothing when the text is not a time span (hours past 23, minutes or seconds past 59).
    static std::optional<Ticks> Parse(std::string_view text);

    static void Write(JsonWriter& writer, Ticks value);
    static Ticks Read(JsonReader& reader);
};

}  // namespace orbalt
