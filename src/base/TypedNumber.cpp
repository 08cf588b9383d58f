#include "base/TypedNumber.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "base/NumberFormat.h"

namespace orbalt {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// What may stand around a number as it is typed, pasted or copied, none of it part of the
// number: every Unicode space (the culture's own no-break and narrow no-break spaces that a
// formatted number carries, the figure, thin and ideographic spaces of typeset text, line
// ends, tabs), the zero-width spaces and joiners of a web page or a file's byte order mark,
// and the direction marks a right-to-left culture writes around its numbers.
constexpr std::string_view AroundNumber[] = {
    " ", "\t", "\n", "\v", "\f", "\r",
    "\xC2\x85",      // next line
    "\xC2\xA0",      // no-break space
    "\xD8\x9C",      // Arabic letter mark
    "\xE1\x9A\x80",  // Ogham space mark
    "\xE2\x80\x80", "\xE2\x80\x81", "\xE2\x80\x82", "\xE2\x80\x83", "\xE2\x80\x84", "\xE2\x80\x85",
    "\xE2\x80\x86", "\xE2\x80\x87", "\xE2\x80\x88", "\xE2\x80\x89", "\xE2\x80\x8A",  // en quad to hair space
    "\xE2\x80\x8B",  // zero-width space
    "\xE2\x80\x8E", "\xE2\x80\x8F",  // left-to-right and right-to-left marks
    "\xE2\x80\xA8", "\xE2\x80\xA9",  // line and paragraph separators
    "\xE2\x80\xAA", "\xE2\x80\xAB", "\xE2\x80\xAC", "\xE2\x80\xAD", "\xE2\x80\xAE",  // direction embeddings
    "\xE2\x80\xAF",  // narrow no-break space
    "\xE2\x81\x9F",  // medium mathematical space
    "\xE2\x81\xA0",  // word joiner
    "\xE2\x81\xA6", "\xE2\x81\xA7", "\xE2\x81\xA8", "\xE2\x81\xA9",  // direction isolates
    "\xE3\x80\x80",  // ideographic space
    "\xEF\xBB\xBF",  // zero-width no-break space (byte order mark)
};

std::size_t AroundAtFront(std::string_view text)
{
    for (std::string_view space : AroundNumber)
        if (text.starts_with(space))
            return space.size();
    return 0;
}

std::size_t AroundAtBack(std::string_view text)
{
    for (std::string_view space : AroundNumber)
        if (text.ends_with(space))
            return space.size();
    return 0;
}

std::string_view Trimmed(std::string_view text) { return TypedNumber::Trim(text); }

// Takes a leading sign off the text; true for a minus.
bool TakeSign(std::string_view& text, const Culture& culture)
{
    if (text.starts_with('+')) {
        text.remove_prefix(1);
        return false;
    }
    if (text.starts_with('-')) {
        text.remove_prefix(1);
        return true;
    }
    // Some cultures write the minus as its own character (U+2212).
    if (!culture.NegativeSign.empty() && culture.NegativeSign != "-" && text.starts_with(culture.NegativeSign)) {
        text.remove_prefix(culture.NegativeSign.size());
        return true;
    }
    return false;
}

// The spaces a culture that groups with a space may be typed or pasted with: the plain one,
// the no-break space, the narrow no-break space, and the figure and thin spaces of typeset
// figures.
constexpr std::string_view Spaces[] = {" ", "\xC2\xA0", "\xE2\x80\xAF", "\xE2\x80\x87", "\xE2\x80\x89"};

bool IsSpaceSeparator(std::string_view separator)
{
    for (std::string_view space : Spaces)
        if (separator == space)
            return true;
    return false;
}

// The length of the culture's group separator at the start of the text, 0 when none is there.
std::size_t GroupSeparatorAt(std::string_view text, const Culture& culture)
{
    const std::string& group = culture.GroupSeparator;
    if (group.empty() || group == culture.DecimalSeparator)
        return 0;
    if (IsSpaceSeparator(group)) {
        for (std::string_view space : Spaces)
            if (text.starts_with(space))
                return space.size();
        return 0;
    }
    return text.starts_with(group) ? group.size() : 0;
}

// The length of an exponent at the start of the text ("e5", "E-05"), 0 when none is there.
std::size_t ExponentAt(std::string_view text)
{
    if (text.empty() || (text.front() != 'e' && text.front() != 'E'))
        return 0;
    std::size_t at = 1;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        ++at;
    while (at < text.size() && IsDigit(text[at]))
        ++at;
    return at;
}

std::size_t DigitsAt(std::string_view text)
{
    std::size_t at = 0;
    while (at < text.size() && IsDigit(text[at]))
        ++at;
    return at;
}

struct ThousandsForm {
    std::string Ungrouped;
    std::string AsDecimal;
};

// Whether the text after its sign is a number as the culture writes it with thousands groups:
// one to three digits not led by a zero, groups of the separator and three digits, then
// maybe the culture's decimal separator with digits and an exponent. Nothing otherwise.
std::optional<ThousandsForm> ThousandsFormOf(std::string_view sign, std::string_view text, const Culture& culture)
{
    const std::size_t lead = DigitsAt(text);
    if (lead == 0 || lead > 3 || text.front() == '0')
        return std::nullopt;
    std::string digits(text.substr(0, lead));
    std::size_t at = lead;
    int groups = 0;
    std::size_t lastSeparatorAt = 0;
    std::size_t lastSeparatorLength = 0;
    while (const std::size_t length = GroupSeparatorAt(text.substr(at), culture)) {
        const std::string_view group = text.substr(at + length);
        if (DigitsAt(group) != 3)
            return std::nullopt;
        digits.append(group.substr(0, 3));
        lastSeparatorAt = at;
        lastSeparatorLength = length;
        ++groups;
        at += length + 3;
    }
    if (groups == 0)
        return std::nullopt;
    std::string_view rest = text.substr(at);
    const bool hasDecimals = rest.starts_with(culture.DecimalSeparator);
    if (hasDecimals) {
        const std::size_t decimals = culture.DecimalSeparator.size();
        rest = rest.substr(decimals + DigitsAt(rest.substr(decimals)));
    }
    if (rest.size() != ExponentAt(rest))
        return std::nullopt;
    ThousandsForm form;
    form.Ungrouped = std::string(sign) + digits + std::string(text.substr(at));
    if (groups == 1 && !hasDecimals)
        form.AsDecimal = std::string(sign) + std::string(text.substr(0, lastSeparatorAt)) + culture.DecimalSeparator +
                         std::string(text.substr(lastSeparatorAt + lastSeparatorLength));
    return form;
}

// The parts of a number's text, the way the reading and the partial test share them.
struct Scan {
    std::string Canonical;  // digits, '.', 'e' and signs: what from_chars reads
    int Digits = 0;
    int Points = 0;
    bool HasExponent = false;
    int ExponentDigits = 0;
    bool Stray = false;
};

Scan ScanNumber(std::string_view text, const Culture& culture)
{
    Scan scan;
    if (TakeSign(text, culture))
        scan.Canonical.push_back('-');
    std::size_t at = 0;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (IsDigit(c)) {
            ++scan.Digits;
            scan.Canonical.push_back(c);
        } else if (c == '.' || c == ',') {
            ++scan.Points;
            scan.Canonical.push_back('.');
        } else {
            break;
        }
    }
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        scan.HasExponent = true;
        scan.Canonical.push_back('e');
        std::string_view exponent = text.substr(at + 1);
        if (exponent.starts_with('+') || exponent.starts_with('-')) {
            scan.Canonical.push_back(exponent.front());
            exponent.remove_prefix(1);
        }
        at = text.size() - exponent.size();
        for (; at < text.size() && IsDigit(text[at]); ++at) {
            ++scan.ExponentDigits;
            scan.Canonical.push_back(text[at]);
        }
    }
    scan.Stray = at < text.size();
    return scan;
}

TypedNumber::Reading NumberReading(double value)
{
    TypedNumber::Reading reading;
    reading.Value = value;
    return reading;
}

TypedNumber::Reading RefusedReading(TypedNumber::Problem why)
{
    TypedNumber::Reading reading;
    reading.Why = why;
    return reading;
}

}  // namespace

std::string_view TypedNumber::Trim(std::string_view text)
{
    while (const std::size_t length = AroundAtFront(text))
        text.remove_prefix(length);
    while (const std::size_t length = AroundAtBack(text))
        text.remove_suffix(length);
    return text;
}

TypedNumber::Reading TypedNumber::Read(std::string_view text, const Culture& culture)
{
    text = Trimmed(text);
    if (text.empty())
        return RefusedReading(Problem::Empty);
    std::string_view magnitude = text;
    TakeSign(magnitude, culture);
    if (auto form = ThousandsFormOf(text.substr(0, text.size() - magnitude.size()), magnitude, culture)) {
        Reading reading = RefusedReading(Problem::ThousandsGroup);
        reading.Ungrouped = std::move(form->Ungrouped);
        reading.AsDecimal = std::move(form->AsDecimal);
        return reading;
    }
    const Scan scan = ScanNumber(text, culture);
    if (scan.Stray || scan.Digits == 0 || (scan.HasExponent && scan.ExponentDigits == 0))
        return RefusedReading(Problem::NotANumber);
    if (scan.Points > 1)
        return RefusedReading(Problem::GroupSeparators);
    double value = 0.0;
    const char* first = scan.Canonical.data();
    const char* last = first + scan.Canonical.size();
    const auto [end, error] = std::from_chars(first, last, value);
    if (error == std::errc::result_out_of_range) {
        // Too small a magnitude reads as zero; too large a one is no number to work with.
        const std::size_t exponentAt = scan.Canonical.find('e');
        if (exponentAt != std::string::npos && scan.Canonical.find('-', exponentAt) != std::string::npos)
            return NumberReading(scan.Canonical.front() == '-' ? -0.0 : 0.0);
        return RefusedReading(Problem::TooLarge);
    }
    if (error != std::errc() || end != last)
        return RefusedReading(Problem::NotANumber);
    if (!std::isfinite(value))
        return RefusedReading(Problem::TooLarge);
    return NumberReading(value);
}

bool TypedNumber::IsPartial(std::string_view text, const Culture& culture)
{
    text = Trimmed(text);
    if (text.empty())
        return true;
    const Scan scan = ScanNumber(text, culture);
    if (scan.Stray || scan.Points > 1)
        return false;
    // An exponent needs a digit before it.
    return !scan.HasExponent || scan.Digits > 0;
}

std::string TypedNumber::Format(double value, const Culture& culture)
{
    return NumberFormat::General(value, culture);
}

}  // namespace orbalt
