#include "documents/DateTimeUtcJson.h"

#include <charconv>
#include <string>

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
    // The instant's own text form (seconds cut to the milliseconds the value stands for, so
    // a stored instant is written back unchanged), when it is the strict form.
    const std::string text = value.ToString();
    if (!Parse(text))
        throw JsonError("The instant " + text + " cannot be stored in the form 2000-01-31T12:00:00.000.");
    writer.String(text);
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
