/*
 * Carries a DateTimeUTC through JSON as a single string, leaving the layout of the text and the
 * checking of it to DateTimeUTC.
 */
#include "services/JsonConverters/DateTimeUTCJsonConverter.h"

#include <string>

#include "base/Json/JsonReader.h"
#include "base/Json/JsonWriter.h"

namespace orbalt {

void DateTimeUTCJsonConverter::Write(JsonWriter& writer, const DateTimeUTC& time) { writer.String(time.ToString()); }

DateTimeUTC DateTimeUTCJsonConverter::Read(JsonReader& reader)
{
    std::optional<std::string> text = reader.ReadStringOrNull();
    return DateTimeUTC::Parse(text.value_or(std::string()));
}

}  // namespace orbalt
