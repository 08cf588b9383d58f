/*
 * Writes metric values as culture-free text and later turns that text into what a reader of a
 * culture sees. The stored text carries no type, so Shown recognises a date-time or a number by
 * its shape alone, and anything else passes through unchanged. A change to how values are written
 * must therefore keep to the shapes the readers accept.
 */
#include "events/MetricText.h"

#include <cstdio>

#include "base/Errors.h"
#include "base/Localization.h"
#include "base/NumberFormat.h"

namespace orbalt {

namespace {

bool IsMetricDigit(char c) { return c >= '0' && c <= '9'; }

// The stored form of a date-time: "yyyy-MM-ddTHH:mm:ss", 19 characters.
constexpr std::string_view DateTimeShape = "0000-00-00T00:00:00";

// The caller must have checked that the field is all digits. In "2024-03-05T10:00:00", position 5
// and length 2 give 3.
int FieldAt(std::string_view text, std::size_t at, std::size_t length)
{
    int value = 0;
    for (std::size_t i = at; i < at + length; ++i)
        value = value * 10 + (text[i] - '0');
    return value;
}

}  // namespace

std::string MetricText::Number(double value, std::string_view pattern)
{
    return NumberFormat::Format(value, pattern, Culture::Invariant());
}

std::string MetricText::Integer(std::int64_t value) { return NumberFormat::FormatInteger(value, 1, Culture::Invariant()); }

// Writes whole seconds only; anything finer is not in the text and cannot be read back.
std::string MetricText::DateTime(const LocalDateTime& value)
{
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", value.Year(), value.Month(), value.Day(),
                  value.Hour(), value.Minute(), value.Second());
    return text;
}

std::optional<LocalDateTime> MetricText::DateTimeOf(std::string_view stored)
{
    if (stored.size() != DateTimeShape.size())
        return std::nullopt;
    // The shape serves as a mask: a 0 stands for any digit, and every other character must match
    // exactly.
    for (std::size_t i = 0; i < stored.size(); ++i) {
        const bool digit = DateTimeShape[i] == '0';
        if (digit ? !IsMetricDigit(stored[i]) : stored[i] != DateTimeShape[i])
            return std::nullopt;
    }
    try {
        return LocalDateTime::FromFields(FieldAt(stored, 0, 4), FieldAt(stored, 5, 2), FieldAt(stored, 8, 2),
                                         FieldAt(stored, 11, 2), FieldAt(stored, 14, 2), FieldAt(stored, 17, 2));
    } catch (const ArgumentOutOfRangeError&) {
        // February 30 and the like: no date-time, a text.
        return std::nullopt;
    }
}

// Accepts "-12.5" and "007", but not "", "-", ".5", "5.", "+5" or "1e3".
bool MetricText::IsNumber(std::string_view stored)
{
    if (stored.starts_with('-'))
        stored.remove_prefix(1);
    std::size_t at = 0;
    while (at < stored.size() && IsMetricDigit(stored[at]))
        ++at;
    if (at == 0)
        return false;
    if (at == stored.size())
        return true;
    if (stored[at] != '.' || at + 1 == stored.size())
        return false;
    for (++at; at < stored.size(); ++at)
        if (!IsMetricDigit(stored[at]))
            return false;
    return true;
}

// Swaps sign and point in the text without parsing it, so no digit is rounded and trailing zeros
// stay: "-3.50" becomes "-3,50" where the separator is a comma. No digit grouping is added.
std::string MetricText::ShownNumber(std::string_view stored, const Culture& culture)
{
    if (!IsNumber(stored))
        return std::string(stored);
    std::string shown;
    shown.reserve(stored.size() + 4);
    if (stored.starts_with('-')) {
        shown += culture.NegativeSign;
        stored.remove_prefix(1);
    }
    const std::size_t point = stored.find('.');
    if (point == std::string_view::npos) {
        shown += stored;
        return shown;
    }
    shown += stored.substr(0, point);
    shown += culture.DecimalSeparator;
    shown += stored.substr(point + 1);
    return shown;
}

std::string MetricText::Shown(std::string_view stored, const Culture& culture)
{
    // Most values are numbers or names: the shape of a date-time is told from its length.
    if (stored.size() == DateTimeShape.size())
        if (const std::optional<LocalDateTime> dateTime = DateTimeOf(stored))
            return Localization::LongDateTimeText(*dateTime, culture);
    // A text of 19 characters that is no date-time also ends here.
    return ShownNumber(stored, culture);
}

}  // namespace orbalt
