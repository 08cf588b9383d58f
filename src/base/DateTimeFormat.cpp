/*
 * Turns local date-times into text and back by one custom pattern language. Both directions run
 * through WalkPattern, which splits the pattern into field runs and literals and calls back for
 * each. Format's callbacks append to a string and never stop the walk. Parse's callbacks move one
 * shared position through the text and stop the walk at the first mismatch. Parse accepts fewer
 * fields than Format writes, so a pattern fit for writing may not be fit for reading.
 */
#include "base/DateTimeFormat.h"

#include "base/Errors.h"
#include "base/NumberFormat.h"

namespace orbalt {

namespace {

std::string Padded(long long value, int width)
{
    std::string text = std::to_string(value);
    // Pads but never cuts: 5 at width 2 gives "05", while 2024 at width 1 stays "2024".
    while (static_cast<int>(text.size()) < width)
        text.insert(text.begin(), '0');
    return text;
}

// The first character of a UTF-8 text, whole.
std::string FirstCharacter(const std::string& text)
{
    std::size_t length = text.empty() ? 0 : 1;
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so the cut never falls inside one.
    while (length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
        ++length;
    return text.substr(0, length);
}

// Reads `count` decimal digits at `at` and moves past them; none when they are not all there.
std::optional<int> ReadFieldDigits(std::string_view text, std::size_t& at, std::size_t count)
{
    // The subtraction is unsigned and relies on `at` never passing the end; the readers here
    // advance it only over text they have matched.
    if (text.size() - at < count)
        return std::nullopt;
    int value = 0;
    for (std::size_t k = 0; k < count; ++k) {
        const char c = text[at + k];
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    at += count;
    return value;
}

// The month (1 to 12) whose name stands at `at`, the longest name that fits ("Juni" before
// "Jun"), and moves past it; none when no name does.
std::optional<int> ReadMonthName(std::string_view text, std::size_t& at, const std::array<std::string, 12>& names)
{
    int month = 0;
    std::size_t length = 0;
    for (std::size_t index = 0; index < names.size(); ++index) {
        const std::string& name = names[index];
        // The comparison is strict, so an empty name never matches, and of two equal names the
        // earlier month wins.
        if (name.size() > length && text.substr(at).starts_with(name)) {
            month = static_cast<int>(index) + 1;
            length = name.size();
        }
    }
    if (month == 0)
        return std::nullopt;
    at += length;
    return month;
}

// Moves past `literal` when it stands at `at`.
bool ReadFixedText(std::string_view text, std::size_t& at, std::string_view literal)
{
    if (!text.substr(at).starts_with(literal))
        return false;
    at += literal.size();
    return true;
}

// Walks a date pattern: each run of one field letter (or of '/' or ':') goes to `field` with
// its length, each literal (quoted text, an escaped character, a run of any other character)
// to `literal`. Either answering false ends the walk, and the walk answers false.
template <typename Field, typename Literal>
bool WalkPattern(std::string_view pattern, Field field, Literal literal)
{
    std::size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        if (c == '\'' || c == '"') {
            // A quoted text ends at the next quote of the same kind, so the other kind can stand
            // inside it. Without a closing quote it runs to the end of the pattern.
            std::size_t close = pattern.find(c, i + 1);
            if (close == std::string_view::npos)
                close = pattern.size();
            if (!literal(pattern.substr(i + 1, close - i - 1)))
                return false;
            i = close + 1;
            continue;
        }
        if (c == '\\') {
            // A backslash that ends the pattern has nothing to escape and adds nothing.
            if (i + 1 < pattern.size() && !literal(pattern.substr(i + 1, 1)))
                return false;
            i += 2;
            continue;
        }
        std::size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c)
            ++run;
        // A letter outside this list is a literal even without quotes, while a listed letter meant
        // as text needs quotes or a backslash.
        const bool isField = std::string_view("yMdHhmsft/:").find(c) != std::string_view::npos;
        if (!(isField ? field(c, run) : literal(pattern.substr(i, run))))
            return false;
        i += run;
    }
    return true;
}

}  // namespace

std::optional<LocalDateTime> DateTimeFormat::Parse(std::string_view text, std::string_view pattern,
                                                   const Culture& culture)
{
    // Fields the pattern does not name keep these values: "08:30" read with "HH:mm" gives 08:30 on
    // 1 January of year 1. A field named twice keeps the last value read.
    int fields[6] = {1, 1, 1, 0, 0, 0};  // year, month, day, hour, minute, second
    std::size_t at = 0;
    const auto readField = [&](char c, std::size_t run) {
        std::optional<int> number;
        switch (c) {
        case 'y':
            // Any other run length leaves `number` empty and fails the parse, so a two-digit year
            // is refused rather than assigned to a century.
            if (run == 4 && (number = ReadFieldDigits(text, at, 4)))
                fields[0] = *number;
            return number.has_value();
        case 'M':
            if (run >= 4)
                number = ReadMonthName(text, at, culture.MonthNames);
            else if (run == 3)
                number = ReadMonthName(text, at, culture.AbbreviatedMonthNames);
            else if (run == 2)
                number = ReadFieldDigits(text, at, 2);
            if (number)
                fields[1] = *number;
            return number.has_value();
        case 'd':
        case 'H':
        case 'm':
        case 's':
            // Two digits are required, so "7" does not match "dd", and weekday names ("ddd",
            // "dddd") fail as well.
            if (run == 2 && (number = ReadFieldDigits(text, at, 2)))
                fields[c == 'd' ? 2 : c == 'H' ? 3 : c == 'm' ? 4 : 5] = *number;
            return number.has_value();
        case '/':
        case ':': {
            bool read = true;
            // Each character of the run stands for one whole separator, which may itself be
            // several characters long, just as Format writes it.
            for (std::size_t k = 0; read && k < run; ++k)
                read = ReadFixedText(text, at, c == '/' ? culture.DateSeparator : culture.TimeSeparator);
            return read;
        }
        default:
            // Hours of twelve, fractions and designators are never read: the letters stand as written.
            return ReadFixedText(text, at, std::string(run, c));
        }
    };
    const auto readLiteral = [&](std::string_view literal) { return ReadFixedText(text, at, literal); };
    if (!WalkPattern(pattern, readField, readLiteral))
        return std::nullopt;
    // Text left over after the pattern is used up makes the whole parse fail.
    if (at != text.size())
        return std::nullopt;
    // The digit readers check form, not range, so a month of 13 gets this far; the range error
    // becomes an empty result instead of reaching the caller.
    try {
        return LocalDateTime::FromFields(fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]);
    } catch (const ArgumentOutOfRangeError&) {
        return std::nullopt;
    }
}

std::string DateTimeFormat::Format(const LocalDateTime& value, std::string_view pattern, const Culture& culture)
{
    std::string text;
    const auto writeField = [&](char c, std::size_t run) {
        switch (c) {
        case 'y':
            // One or two letters give the year within its century, so 2005 is "05" with "yy" and
            // "5" with "y". Longer runs give the whole year, zero-padded to the run.
            if (run <= 2)
                text += Padded(value.Year() % 100, static_cast<int>(run));
            else
                text += Padded(value.Year(), static_cast<int>(run));
            break;
        case 'M':
            if (run >= 4)
                text += culture.MonthNames[value.Month() - 1];
            else if (run == 3)
                text += culture.AbbreviatedMonthNames[value.Month() - 1];
            else
                text += Padded(value.Month(), static_cast<int>(run));
            break;
        case 'd':
            // The index counts from Sunday as 0, the order in which the culture lists its day
            // names.
            if (run >= 4)
                text += culture.DayNames[value.DayOfWeek()];
            else if (run == 3)
                text += culture.AbbreviatedDayNames[value.DayOfWeek()];
            else
                text += Padded(value.Day(), static_cast<int>(run));
            break;
        case 'H':
            // Runs longer than two count as two, so "HHH" still writes two digits; minutes and
            // seconds follow the same rule.
            text += Padded(value.Hour(), static_cast<int>(std::min<std::size_t>(run, 2)));
            break;
        case 'h': {
            // Hour 0 and hour 12 both leave remainder 0 and are written as 12; hour 13 becomes 1.
            int hour12 = value.Hour() % 12;
            text += Padded(hour12 == 0 ? 12 : hour12, static_cast<int>(std::min<std::size_t>(run, 2)));
            break;
        }
        case 'm':
            text += Padded(value.Minute(), static_cast<int>(std::min<std::size_t>(run, 2)));
            break;
        case 's':
            text += Padded(value.Second(), static_cast<int>(std::min<std::size_t>(run, 2)));
            break;
        case 'f': {
            // Padding to seven digits first keeps the leading zeros: 50,000 ticks become
            // "0050000", and "fff" writes "005". Further digits are cut, not rounded.
            std::string fraction = Padded(value.TicksOfSecond(), 7);
            text += fraction.substr(0, std::min<std::size_t>(run, 7));
            break;
        }
        case 't': {
            const std::string& designator = value.Hour() < 12 ? culture.AMDesignator : culture.PMDesignator;
            text += run == 1 ? FirstCharacter(designator) : designator;
            break;
        }
        case '/':
            for (std::size_t k = 0; k < run; ++k)
                text += culture.DateSeparator;
            break;
        case ':':
            for (std::size_t k = 0; k < run; ++k)
                text += culture.TimeSeparator;
            break;
        }
        return true;
    };
    WalkPattern(pattern, writeField, [&](std::string_view literal) {
        text += literal;
        return true;
    });
    return text;
}

}  // namespace orbalt
