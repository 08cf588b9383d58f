#include "base/TypedNumber.h"

#include <charconv>
#include <cmath>

#include "base/NumberFormat.h"

namespace orbalt {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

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

}  // namespace

TypedNumber::Reading TypedNumber::Read(std::string_view text, const Culture& culture)
{
    text = Trimmed(text);
    if (text.empty())
        return {std::nullopt, Problem::Empty};
    const Scan scan = ScanNumber(text, culture);
    if (scan.Stray || scan.Digits == 0 || (scan.HasExponent && scan.ExponentDigits == 0))
        return {std::nullopt, Problem::NotANumber};
    if (scan.Points > 1)
        return {std::nullopt, Problem::GroupSeparators};
    double value = 0.0;
    const char* first = scan.Canonical.data();
    const char* last = first + scan.Canonical.size();
    const auto [end, error] = std::from_chars(first, last, value);
    if (error == std::errc::result_out_of_range) {
        // Too small a magnitude reads as zero; too large a one is no number to work with.
        const std::size_t exponentAt = scan.Canonical.find('e');
        if (exponentAt != std::string::npos && scan.Canonical.find('-', exponentAt) != std::string::npos)
            return {scan.Canonical.front() == '-' ? -0.0 : 0.0, Problem::None};
        return {std::nullopt, Problem::TooLarge};
    }
    if (error != std::errc() || end != last)
        return {std::nullopt, Problem::NotANumber};
    if (!std::isfinite(value))
        return {std::nullopt, Problem::TooLarge};
    return {value, Problem::None};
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
