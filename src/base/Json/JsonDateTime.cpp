/*
 * Writes and reads date-times as JSON strings such as 2000-01-31T12:00:00, with an optional
 * fraction and zone mark. Format and Write build on Append, while Read and ReadMarked build on
 * Parse, which reports bad text as an empty result that ReadMarked turns into a reader failure.
 * The zone mark travels beside the local value and never shifts it; Read drops the mark, so
 * callers that need it use ReadMarked.
 */
#include "base/Json/JsonDateTime.h"

#include "base/Json/JsonError.h"
#include "base/Json/JsonReader.h"
#include "base/Json/JsonWriter.h"

namespace orbalt {

namespace {

constexpr std::int64_t TicksPerSecond = 10'000'000;
constexpr std::size_t MaxFractionDigits = 16;

void AppendDigits(std::string& out, std::int64_t value, int width)
{
    // Filled from the right with exactly `width` digits, so 7 at width 2 gives "07". The value
    // must not be negative, and the width must fit the buffer.
    char digits[20];
    for (int i = width - 1; i >= 0; --i) {
        digits[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    out.append(digits, static_cast<std::size_t>(width));
}

// Reads exactly `width` digits at `at`; -1 when they are not all digits.
int ReadDigits(std::string_view text, std::size_t at, int width)
{
    if (at + static_cast<std::size_t>(width) > text.size())
        return -1;
    int value = 0;
    for (int i = 0; i < width; ++i) {
        char c = text[at + static_cast<std::size_t>(i)];
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

LocalDateTime JsonDateTime::Zero()
{
    return LocalDateTime::FromFields(1, 1, 1);
}

void JsonDateTime::Append(std::string& out, const LocalDateTime& value, const ZoneMark& mark)
{
    int year = value.Year();
    // The year has exactly four digits in this form, and Parse accepts the same range.
    if (year < 1 || year > 9999)
        throw JsonError("A date-time outside the years 1 to 9999 cannot be written.");
    AppendDigits(out, year, 4);
    out += '-';
    AppendDigits(out, value.Month(), 2);
    out += '-';
    AppendDigits(out, value.Day(), 2);
    out += 'T';
    AppendDigits(out, value.Hour(), 2);
    out += ':';
    AppendDigits(out, value.Minute(), 2);
    out += ':';
    AppendDigits(out, value.Second(), 2);
    std::int64_t fraction = value.TicksOfSecond();
    if (fraction != 0) {
        // Trailing zeros go, and the width shrinks with them to keep the leading ones: 50,000
        // ticks become 5 with three digits left, written ".005". A zero fraction is skipped above,
        // as this loop would never end on it.
        int digits = 7;
        while (fraction % 10 == 0) {
            fraction /= 10;
            --digits;
        }
        out += '.';
        AppendDigits(out, fraction, digits);
    }
    if (mark.Designator == ZoneMark::Kind::Utc) {
        out += 'Z';
    } else if (mark.Designator == ZoneMark::Kind::Offset) {
        // The sign is written separately, so hours and minutes come from the absolute value: -330
        // gives "-05:30".
        const int minutes = mark.OffsetMinutes < 0 ? -mark.OffsetMinutes : mark.OffsetMinutes;
        out += mark.OffsetMinutes < 0 ? '-' : '+';
        AppendDigits(out, minutes / 60, 2);
        out += ':';
        AppendDigits(out, minutes % 60, 2);
    }
}

std::string JsonDateTime::Format(const LocalDateTime& value, const ZoneMark& mark)
{
    std::string text;
    Append(text, value, mark);
    return text;
}

std::optional<JsonDateTime::Parsed> JsonDateTime::Parse(std::string_view text)
{
    int year = ReadDigits(text, 0, 4);
    // A year that is cut short reads as -1 and fails the first test; the length test must come
    // before the two characters are indexed.
    if (year < 1 || text.size() < 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    int month = ReadDigits(text, 5, 2);
    int day = ReadDigits(text, 8, 2);
    if (month < 1 || month > 12 || day < 1)
        return std::nullopt;
    // Catches days the month does not have, such as 30 February, before the date is converted to a
    // day count below.
    if (!date::year_month_day(date::year(year), date::month(static_cast<unsigned>(month)),
                              date::day(static_cast<unsigned>(day))).ok())
        return std::nullopt;

    int hour = 0, minute = 0, second = 0;
    std::int64_t fraction = 0;
    std::size_t at = 10;
    // A date alone is complete and means midnight; anything after it must begin with 'T' and give
    // at least hours and minutes. A zone mark can therefore only follow a time.
    if (at < text.size()) {
        if (text[at] != 'T')
            return std::nullopt;
        hour = ReadDigits(text, at + 1, 2);
        if (hour < 0 || at + 3 >= text.size() || text[at + 3] != ':')
            return std::nullopt;
        minute = ReadDigits(text, at + 4, 2);
        if (hour > 23 || minute < 0 || minute > 59)
            return std::nullopt;
        at += 6;
        if (at < text.size() && text[at] == ':') {
            second = ReadDigits(text, at + 1, 2);
            if (second < 0 || second > 59)
                return std::nullopt;
            at += 3;
            if (at < text.size() && text[at] == '.') {
                ++at;
                std::size_t digits = 0;
                // The scale is divided by ten before each digit: ".25" adds 2 × 1,000,000 and 5 ×
                // 100,000, giving 2,500,000 ticks. From the eighth digit on it is 0.
                std::int64_t scale = TicksPerSecond;
                while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
                    // Digits past the seventh are below a tick and are dropped.
                    scale /= 10;
                    fraction += (text[at] - '0') * scale;
                    ++digits;
                    ++at;
                }
                // A point without digits is refused, and so is an overlong fraction, even though
                // its extra digits would not change the value.
                if (digits == 0 || digits > MaxFractionDigits)
                    return std::nullopt;
            }
        }
    }

    Parsed parsed;
    if (at < text.size()) {
        char mark = text[at];
        if (mark == 'Z' && at + 1 == text.size()) {
            parsed.Mark.Designator = ZoneMark::Kind::Utc;
        } else if (mark == '+' || mark == '-') {
            int offsetHours = ReadDigits(text, at + 1, 2);
            int offsetMinutes = 0;
            std::size_t next = at + 3;
            // The minutes of an offset may be left out, so "+05" equals "+05:00". The final test
            // that `next` is the end of the text rejects both cut-off and trailing characters.
            if (next < text.size()) {
                if (text[next] != ':')
                    return std::nullopt;
                offsetMinutes = ReadDigits(text, next + 1, 2);
                next += 3;
            }
            if (offsetHours < 0 || offsetHours > 14 || offsetMinutes < 0 || offsetMinutes > 59 || next != text.size())
                return std::nullopt;
            parsed.Mark.Designator = ZoneMark::Kind::Offset;
            // The sign applies to hours and minutes together: "-05:30" is -330, not -270.
            parsed.Mark.OffsetMinutes = (offsetHours * 60 + offsetMinutes) * (mark == '-' ? -1 : 1);
        } else {
            return std::nullopt;
        }
    }
    date::local_days days{date::year_month_day(date::year(year), date::month(static_cast<unsigned>(month)),
                                                date::day(static_cast<unsigned>(day)))};
    parsed.Value = LocalDateTime(days + std::chrono::hours(hour) + std::chrono::minutes(minute) +
                                 std::chrono::seconds(second) + Ticks(fraction));
    return parsed;
}

void JsonDateTime::Write(JsonWriter& writer, const LocalDateTime& value, const ZoneMark& mark)
{
    writer.String(Format(value, mark));
}

LocalDateTime JsonDateTime::Read(JsonReader& reader)
{
    return ReadMarked(reader).Value;
}

JsonDateTime::Parsed JsonDateTime::ReadMarked(JsonReader& reader)
{
    // Taken before the string is read, so a failure is reported at the position the reader had
    // before it.
    std::size_t offset = reader.Offset();
    std::string_view text = reader.ReadStringView();
    auto parsed = Parse(text);
    // The message quotes at most the first 40 bytes of the text. FailAt must not return, since
    // `parsed` is dereferenced right after.
    if (!parsed)
        reader.FailAt(offset, "\"" + std::string(text.substr(0, 40)) +
                                  "\" is not a date-time in the form 2000-01-31T12:00:00.");
    return *parsed;
}

}  // namespace orbalt
