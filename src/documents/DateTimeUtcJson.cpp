#include "documents/DateTimeUtcJson.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include <date/date.h>

#include "base/Json/JsonError.h"
#include "base/Json/JsonReader.h"
#include "base/Json/JsonWriter.h"

namespace orbalt {

namespace {

constexpr std::string_view Pattern = "0000-00-00T00:00:00.000";

int Digits(std::string_view text, std::size_t at, std::size_t count)
{
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i)
        value = value * 10 + (text[i] - '0');
    return value;
}

}  // namespace

std::optional<DateTimeUtcJson::Fields> DateTimeUtcJson::Parse(std::string_view text)
{
    if (text.size() != Pattern.size())
        return std::nullopt;
    for (std::size_t i = 0; i < Pattern.size(); ++i) {
        bool digitWanted = Pattern[i] == '0';
        bool isDigit = text[i] >= '0' && text[i] <= '9';
        if (digitWanted ? !isDigit : text[i] != Pattern[i])
            return std::nullopt;
    }
    Fields fields{Digits(text, 0, 4), Digits(text, 5, 2), Digits(text, 8, 2), Digits(text, 11, 2),
                  Digits(text, 14, 2), 0.0};
    // The seconds as the text form reads them, so that written and read values agree.
    std::from_chars(text.data() + 17, text.data() + 23, fields.Seconds);
    date::year_month_day day{date::year(fields.Year), date::month(static_cast<unsigned>(fields.Month)),
                             date::day(static_cast<unsigned>(fields.Day))};
    if (!day.ok() || fields.Hour > 23 || fields.Minute > 59 || fields.Seconds >= 60.0)
        return std::nullopt;
    return fields;
}

void DateTimeUtcJson::Write(JsonWriter& writer, const DateTimeUTC& value)
{
    // The seconds are cut to whole milliseconds. A value read from "08.123" is the double
    // nearest 8.123, a hair below it, and 8.123 x 1000 cut would give 8122: the division
    // test takes the millisecond that the value stands for, so a stored instant is written
    // back unchanged instead of losing a millisecond on every save.
    double seconds = value.Seconds();
    double milliseconds = std::trunc(seconds * 1000.0);
    if ((milliseconds + 1.0) / 1000.0 == seconds)
        milliseconds += 1.0;
    char text[96];
    int length = -1;
    if (std::isfinite(milliseconds) && milliseconds >= 0.0 && milliseconds < 60000.0) {
        auto whole = static_cast<int>(milliseconds);
        length = std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03d", value.Year(), value.Month(),
                               value.Day(), value.Hour(), value.Minute(), whole / 1000, whole % 1000);
    }
    if (length < 0 || !Parse(std::string_view(text, static_cast<std::size_t>(length))))
        throw JsonError("The instant " + value.ToString() + " cannot be stored in the form 2000-01-31T12:00:00.000.");
    writer.String(std::string_view(text, static_cast<std::size_t>(length)));
}

DateTimeUTC DateTimeUtcJson::Read(JsonReader& reader)
{
    std::size_t offset = reader.Offset();
    std::string_view text = reader.ReadStringView();
    auto fields = Parse(text);
    if (!fields)
        reader.FailAt(offset, "\"" + std::string(text) + "\" is not a UTC instant in the form 2000-01-31T12:00:00.000.");
    try {
        return DateTimeUTC(fields->Year, fields->Month, fields->Day, fields->Hour, fields->Minute, fields->Seconds);
    } catch (const std::exception& error) {
        reader.FailAt(offset, "The instant \"" + std::string(text) + "\" is refused: " + error.what());
    }
}

}  // namespace orbalt
