/*
 * Picks one of three fixed sets of date patterns from the first letter of a culture's short date
 * pattern. The parameterless getters go through Formats, which keeps the set chosen at its first
 * call, while the text methods choose again from the culture they are given and leave the writing
 * to DateTimeFormat. The two agree as long as the current culture stays the same.
 */
#include "base/Localization.h"

#include "base/Culture.h"
#include "base/DateTimeFormat.h"

namespace orbalt {

// The rest of the pattern is ignored, so d.M.yyyy gives the day-first set with its two-digit day
// and month. The sets are static, which keeps the returned references valid for the callers that
// hold on to them.
const DateFormats& Localization::FormatsFor(const std::string& shortDatePattern)
{
    // The three families: year-first, day-first, month-first.
    static const DateFormats families[] = {
        {"yyyy/MM/dd", "yyyy/MM/dd HH:mm:ss", "yyyy MMM dd", "yyyy MMM dd HH:mm:ss", "0000/00/00"},
        {"dd/MM/yyyy", "dd/MM/yyyy HH:mm:ss", "dd MMM yyyy", "dd MMM yyyy HH:mm:ss", "00/00/0000"},
        {"MM/dd/yyyy", "MM/dd/yyyy HH:mm:ss", "MMM dd, yyyy", "MMM dd, yyyy HH:mm:ss", "00/00/0000"},
    };
    // front() must not be called on an empty string; the null character stands in and leads to the
    // month-first set.
    char first = shortDatePattern.empty() ? '\0' : shortDatePattern.front();
    if (first == 'y' || first == 'Y')
        return families[0];
    if (first == 'd' || first == 'D')
        return families[1];
    return families[2];
}

std::string Localization::LongDateTimeFormatFor(const std::string& shortDatePattern)
{
    return FormatsFor(shortDatePattern).LongDateTimeFormat;
}

const DateFormats& Localization::Formats()
{
    // Chosen once: a later change of the culture does not change the formats.
    static const DateFormats& formats = FormatsFor(Culture::Current().ShortDatePattern);
    // Culture::Current() must therefore be set up before the first call of a getter that uses
    // this.
    return formats;
}

const std::string& Localization::ShortDateFormat() { return Formats().ShortDateFormat; }
const std::string& Localization::ShortDateTimeFormat() { return Formats().ShortDateTimeFormat; }
const std::string& Localization::LongDateFormat() { return Formats().LongDateFormat; }
const std::string& Localization::LongDateTimeFormat() { return Formats().LongDateTimeFormat; }
const std::string& Localization::DateMask() { return Formats().DateMask; }

std::string Localization::ShortDateText(const LocalDateTime& value, const Culture& culture)
{
    return DateTimeFormat::Format(value, FormatsFor(culture.ShortDatePattern).ShortDateFormat, culture);
}

std::string Localization::ShortDateTimeText(const LocalDateTime& value, const Culture& culture)
{
    return DateTimeFormat::Format(value, FormatsFor(culture.ShortDatePattern).ShortDateTimeFormat, culture);
}

std::string Localization::LongDateText(const LocalDateTime& value, const Culture& culture)
{
    return DateTimeFormat::Format(value, FormatsFor(culture.ShortDatePattern).LongDateFormat, culture);
}

std::string Localization::LongDateTimeText(const LocalDateTime& value, const Culture& culture)
{
    return DateTimeFormat::Format(value, FormatsFor(culture.ShortDatePattern).LongDateTimeFormat, culture);
}

// Unlike the methods above, this takes the culture's own full pattern and not one of the three
// sets.
std::string Localization::FullDateTimeText(const LocalDateTime& value, const Culture& culture)
{
    return DateTimeFormat::Format(value, culture.FullDateTimePattern, culture);
}

}  // namespace orbalt
