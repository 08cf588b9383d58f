#include "base/Json/JsonNumber.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/Json/JsonError.h"

namespace orbalt {

namespace {

// Up to this many integer digits a number is written without an exponent even when it has
// fewer significant digits (so 1E+14 is written 100000000000000).
constexpr int PlainDigitLimit = 15;

}  // namespace

void JsonNumber::CheckFinite(double value)
{
    if (!std::isfinite(value))
        throw JsonError("A number that is not finite (NaN or an infinity) cannot be written as JSON.");
}

void JsonNumber::AppendDouble(std::string& out, double value)
{
    CheckFinite(value);
    if (value == 0.0) {
        out += std::signbit(value) ? "-0" : "0";
        return;
    }

    // The shortest digits that read back to the value, as d.ddddde±x.
    char scientific[40];
    auto result = std::to_chars(scientific, scientific + sizeof scientific, value, std::chars_format::scientific);
    const char* cursor = scientific;
    const char* end = result.ptr;
    bool negative = *cursor == '-';
    if (negative)
        ++cursor;
    char digits[24];
    int digitCount = 0;
    while (cursor < end && *cursor != 'e') {
        if (*cursor != '.')
            digits[digitCount++] = *cursor;
        ++cursor;
    }
    int exponent = 0;
    std::from_chars(cursor + 1 + (cursor[1] == '+' ? 1 : 0), end, exponent);
    // The position of the decimal point after the first digit counted as 0.d1d2... x 10^scale.
    int scale = exponent + 1;

    if (negative)
        out += '-';
    int plainLimit = std::max(digitCount, PlainDigitLimit);
    if (scale > plainLimit || scale < -3) {
        out += digits[0];
        if (digitCount > 1) {
            out += '.';
            out.append(digits + 1, static_cast<std::size_t>(digitCount - 1));
        }
        int shown = scale - 1;
        out += 'E';
        out += shown < 0 ? '-' : '+';
        int magnitude = std::abs(shown);
        if (magnitude < 10)
            out += '0';
        out += std::to_string(magnitude);
        return;
    }
    if (scale > 0) {
        int whole = std::min(scale, digitCount);
        out.append(digits, static_cast<std::size_t>(whole));
        out.append(static_cast<std::size_t>(scale - whole), '0');
        if (digitCount > scale) {
            out += '.';
            out.append(digits + scale, static_cast<std::size_t>(digitCount - scale));
        }
        return;
    }
    out += "0.";
    out.append(static_cast<std::size_t>(-scale), '0');
    out.append(digits, static_cast<std::size_t>(digitCount));
}

std::string JsonNumber::FormatDouble(double value)
{
    std::string text;
    AppendDouble(text, value);
    return text;
}

void JsonNumber::AppendInt64(std::string& out, std::int64_t value)
{
    char buffer[24];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

}  // namespace orbalt
