/*
 * Turns tick counts into the time-span strings of the JSON documents and back. Append builds the
 * text by dividing an unsigned magnitude into days, clock fields and a fraction; Format and Write
 * are built on it. Parse works in two passes: it first splits the text into numbers and
 * separators, then lets the separator sequence decide what each number means. Read turns a refusal
 * by Parse into a reader error.
 */
#include "base/Json/JsonTimeSpan.h"

#include <cstdint>
#include <vector>

#include "base/Json/JsonReader.h"
#include "base/Json/JsonWriter.h"
#include "base/TextExcerpt.h"

namespace orbalt {

namespace {

constexpr std::uint64_t SpanTicksPerSecond = 10'000'000;
constexpr std::uint64_t SpanTicksPerMinute = 60 * SpanTicksPerSecond;
constexpr std::uint64_t SpanTicksPerHour = 60 * SpanTicksPerMinute;
constexpr std::uint64_t SpanTicksPerDay = 24 * SpanTicksPerHour;
// The whole days that fit in INT64_MAX ticks. Checking against it before multiplying keeps the
// unsigned sum in Parse from wrapping.
constexpr std::uint64_t MaxDays = 10'675'199;

// The width is a minimum: 5 at width 7 gives 0000005, while a longer number is written uncut.
void AppendPadded(std::string& out, std::uint64_t value, int width)
{
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width)
        out.append(static_cast<std::size_t>(width) - digits.size(), '0');
    out += digits;
}

}  // namespace

void JsonTimeSpan::Append(std::string& out, Ticks value)
{
    std::int64_t count = value.count();
    // The magnitude as unsigned, so that the most negative span has one too.
    std::uint64_t ticks = count < 0 ? 0 - static_cast<std::uint64_t>(count) : static_cast<std::uint64_t>(count);
    if (count < 0)
        out += '-';
    std::uint64_t days = ticks / SpanTicksPerDay;
    if (days != 0) {
        out += std::to_string(days);
        out += '.';
    }
    AppendPadded(out, ticks / SpanTicksPerHour % 24, 2);
    out += ':';
    AppendPadded(out, ticks / SpanTicksPerMinute % 60, 2);
    out += ':';
    AppendPadded(out, ticks / SpanTicksPerSecond % 60, 2);
    // The fraction counts ticks, so its leading zeros matter: half a second is 5000000, a single
    // tick 0000001.
    std::uint64_t fraction = ticks % SpanTicksPerSecond;
    if (fraction != 0) {
        out += '.';
        AppendPadded(out, fraction, 7);
    }
}

std::string JsonTimeSpan::Format(Ticks value)
{
    std::string text;
    Append(text, value);
    return text;
}

std::optional<Ticks> JsonTimeSpan::Parse(std::string_view text)
{
    std::size_t at = 0;
    bool negative = false;
    if (at < text.size() && text[at] == '-') {
        negative = true;
        ++at;
    }
    // Numbers and the separators that follow them: "d", "hh:mm", "d.hh:mm", "hh:mm:ss",
    // "d.hh:mm:ss", "hh:mm:ss.fffffff", "d.hh:mm:ss.fffffff".
    std::vector<std::uint64_t> numbers;
    std::string separators;
    std::size_t fractionDigits = 0;
    for (;;) {
        std::size_t start = at;
        std::uint64_t number = 0;
        // Ten digits at most, so the number cannot overflow; an eleventh digit fails the check
        // below. That check also refuses an empty text, a lone minus and a trailing separator,
        // since no digit follows them.
        while (at < text.size() && text[at] >= '0' && text[at] <= '9' && at - start < 10)
            number = number * 10 + static_cast<std::uint64_t>(text[at++] - '0');
        if (at == start || (at < text.size() && text[at] >= '0' && text[at] <= '9'))
            return std::nullopt;
        numbers.push_back(number);
        // Overwritten for each number, so after the loop it holds the digit count of the last one,
        // which is the fraction when there is one.
        fractionDigits = at - start;
        if (at == text.size())
            break;
        if (text[at] != ':' && text[at] != '.')
            return std::nullopt;
        separators += text[at++];
        // Five numbers are the longest shape, so a separator after the fifth is refused at once.
        if (numbers.size() > 4)
            return std::nullopt;
    }

    std::uint64_t days = 0, hours = 0, minutes = 0, seconds = 0, fraction = 0;
    bool fractionPresent = false;
    if (separators.empty()) {
        days = numbers[0];
    } else if (separators == ":") {
        hours = numbers[0], minutes = numbers[1];
    } else if (separators == ".::" || separators == ".:") {
        days = numbers[0], hours = numbers[1], minutes = numbers[2];
        if (separators.size() == 3)
            seconds = numbers[3];
    } else if (separators == "::") {
        hours = numbers[0], minutes = numbers[1], seconds = numbers[2];
    } else if (separators == "::.") {
        hours = numbers[0], minutes = numbers[1], seconds = numbers[2], fraction = numbers[3];
        fractionPresent = true;
    } else if (separators == ".::.") {
        days = numbers[0], hours = numbers[1], minutes = numbers[2], seconds = numbers[3], fraction = numbers[4];
        fractionPresent = true;
    } else {
        return std::nullopt;
    }
    // Hours stop at 23 even without a day count, so 24:00 is refused and a full day has to be
    // written as 1.00:00.
    if (days > MaxDays || hours > 23 || minutes > 59 || seconds > 59)
        return std::nullopt;
    if (fractionPresent) {
        if (fractionDigits > 7)
            return std::nullopt;
        // Scales the fraction to ticks: .5 is read as 5 with one digit and multiplied by ten six
        // times, giving 5000000.
        for (std::size_t i = fractionDigits; i < 7; ++i)
            fraction *= 10;
    }
    std::uint64_t ticks = days * SpanTicksPerDay + hours * SpanTicksPerHour + minutes * SpanTicksPerMinute +
                          seconds * SpanTicksPerSecond + fraction;
    // The last permitted day can still pass the limit through its clock time, so the sum is
    // checked before it becomes signed.
    if (ticks > static_cast<std::uint64_t>(INT64_MAX))
        return std::nullopt;
    auto signedTicks = static_cast<std::int64_t>(ticks);
    return Ticks(negative ? -signedTicks : signedTicks);
}

void JsonTimeSpan::Write(JsonWriter& writer, Ticks value)
{
    writer.String(Format(value));
}

Ticks JsonTimeSpan::Read(JsonReader& reader)
{
    // Taken before the string is consumed, so the error points to where reading began. The
    // dereference at the end relies on FailAt not returning.
    std::size_t offset = reader.Offset();
    std::string_view text = reader.ReadStringView();
    auto parsed = Parse(text);
    if (!parsed)
        reader.FailAt(offset, "\"" + TextExcerpt::Of(text) + "\" is not a time span in the form 14:30:00.");
    return *parsed;
}

}  // namespace orbalt
