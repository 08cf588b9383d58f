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

std::string_view Trimmed(std::string_view field)
{
    while (!field.empty() && (field.front() == ' ' || field.front() == '\t'))
        field.remove_prefix(1);
    while (!field.empty() && (field.back() == ' ' || field.back() == '\t'))
        field.remove_suffix(1);
    return field;
}

// An integer field: digits, with blanks around them and a sign before them.
std::optional<int> IntegerField(std::string_view field)
{
    field = Trimmed(field);
    bool negative = false;
    if (!field.empty() && (field.front() == '+' || field.front() == '-')) {
        negative = field.front() == '-';
        field.remove_prefix(1);
    }
    if (field.empty())
        return std::nullopt;
    int value = 0;
    for (char c : field) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

// The seconds: a number with blanks around it, a sign, a decimal point and an exponent.
std::optional<double> SecondsField(std::string_view field)
{
    field = Trimmed(field);
    if (!field.empty() && field.front() == '+')
        field.remove_prefix(1);
    double value = 0.0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (field.empty() || error != std::errc() || end != field.data() + field.size())
        return std::nullopt;
    return value;
}

}  // namespace

bool DateTimeUtcJson::IsWrittenForm(std::string_view text)
{
    if (text.size() != Pattern.size())
        return false;
    for (std::size_t i = 0; i < Pattern.size(); ++i) {
        const bool digitWanted = Pattern[i] == '0';
        const bool isDigit = text[i] >= '0' && text[i] <= '9';
        if (digitWanted ? !isDigit : text[i] != Pattern[i])
            return false;
    }
    return true;
}

std::optional<DateTimeUtcJson::Fields> DateTimeUtcJson::Parse(std::string_view text)
{
    if (text.size() < Pattern.size())
        return std::nullopt;
    const auto year = IntegerField(text.substr(0, 4));
    const auto month = IntegerField(text.substr(5, 2));
    const auto day = IntegerField(text.substr(8, 2));
    const auto hour = IntegerField(text.substr(11, 2));
    const auto minute = IntegerField(text.substr(14, 2));
    const auto seconds = SecondsField(text.substr(17, 6));
    if (!year || !month || !day || !hour || !minute || !seconds)
        return std::nullopt;
    if (*year < 1 || *month < 1 || *month > 12 || *day < 1)
        return std::nullopt;
    const date::year_month_day date{date::year(*year), date::month(static_cast<unsigned>(*month)),
                                    date::day(static_cast<unsigned>(*day))};
    if (!date.ok() || *hour < 0 || *hour > 23 || *minute < 0 || *minute > 59 || !(*seconds >= 0.0) ||
        *seconds >= 60.0)
        return std::nullopt;
    return Fields{*year, *month, *day, *hour, *minute, *seconds};
}

void DateTimeUtcJson::Write(JsonWriter& writer, const DateTimeUTC& value)
{
    // The instant's own text form (seconds cut to the milliseconds the value stands for, so
    // a stored instant is written back unchanged), when it is the strict form.
    const std::string text = value.ToString();
    if (!IsWrittenForm(text))
        throw JsonError("The instant " + text + " cannot be stored in the form 2000-01-31T12:00:00.000.");
    writer.String(text);
}

DateTimeUTC DateTimeUtcJson::Read(JsonReader& reader)
{
    std::size_t offset = reader.Offset();
    std::string_view text = reader.ReadStringView();
    auto fields = Parse(text);
    if (!fields)
        reader.FailAt(offset, "\"" + std::string(text.substr(0, 40)) +
                                  "\" is not a UTC instant in the form 2000-01-31T12:00:00.000.");
    try {
        return DateTimeUTC(fields->Year, fields->Month, fields->Day, fields->Hour, fields->Minute, fields->Seconds);
    } catch (const std::exception& error) {
        reader.FailAt(offset, "The instant \"" + std::string(text) + "\" is refused: " + error.what());
    }
}

}  // namespace orbalt
