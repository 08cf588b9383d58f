/*
 * Writes numbers as text in a culture's symbols and rounds doubles. Format works on decimal
 * digits: it reads the pattern into a shape, takes fifteen significant digits, rounds them as text
 * and then lays out the integer part, fraction and sign. General instead takes the shortest digits
 * that read back as the same double. The two ways of rounding differ on ties: Format turns 2.5
 * into 3 under the pattern 0, while Rounding::Round gives 2.
 */
#include "base/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

#include "base/Errors.h"

namespace orbalt {

namespace {

struct PatternShape {
    int minIntegerDigits = 0;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouping = false;
};

// For example, #,##0.00## asks for grouping, at least one integer digit and two to four decimals.
// A # before the point changes nothing, and a second point or an unknown character raises a
// FormatError.
PatternShape ParsePattern(std::string_view pattern)
{
    PatternShape shape;
    bool afterPoint = false;
    for (char c : pattern) {
        if (c == '.') {
            if (afterPoint)
                throw FormatError("Format specifier was invalid.");
            afterPoint = true;
        } else if (c == '0') {
            if (afterPoint) {
                ++shape.minDecimals;
                ++shape.maxDecimals;
            } else {
                ++shape.minIntegerDigits;
            }
        } else if (c == '#') {
            if (afterPoint)
                ++shape.maxDecimals;
        } else if (c == ',' && !afterPoint) {
            shape.grouping = true;
        } else {
            throw FormatError("Format specifier was invalid.");
        }
    }
    return shape;
}

// Decimal digits of a value: digits[0] is the most significant, the value is
// 0.d0d1d2... x 10^scale. No trailing zeros; empty for zero.
struct DecimalDigits {
    std::vector<char> digits;
    int scale = 0;
};

// 1234.5 gives the digits 12345 with scale 4, and 0.05 gives the digit 5 with scale -1. Fifteen
// digits hide the binary error of a double: 1.005 is stored slightly too low but yields exactly
// 1005 here, so two decimals show 1.01.
DecimalDigits FifteenSignificantDigits(double magnitude)
{
    DecimalDigits result;
    if (magnitude == 0.0)
        return result;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.14e", magnitude);
    // buffer: d.dddddddddddddde[+-]xx
    std::string_view text(buffer);
    std::size_t exponentAt = text.find('e');
    result.digits.push_back(text[0]);
    // Starts at 2 to step over the decimal point.
    for (std::size_t i = 2; i < exponentAt; ++i)
        result.digits.push_back(text[i]);
    // One more than the printed exponent, because the digits here stand after the point and not
    // around it.
    result.scale = std::atoi(buffer + exponentAt + 1) + 1;
    while (!result.digits.empty() && result.digits.back() == '0')
        result.digits.pop_back();
    return result;
}

// Keeps `count` digits, rounding the rest away from zero.
void RoundDigitsAwayFromZero(DecimalDigits& number, int count)
{
    auto& digits = number.digits;
    // A negative count means that the value is below a tenth of the last place shown, so nothing
    // of it remains. A count of 0 can still round up: 0.5 without decimals becomes 1.
    if (count < 0) {
        digits.clear();
        return;
    }
    if (count >= static_cast<int>(digits.size()))
        return;
    bool roundUp = digits[count] >= '5';
    digits.resize(count);
    if (roundUp) {
        int i = count - 1;
        // The carry runs left through the nines. When it passes the first digit, a single 1
        // remains and the scale grows: 9.99 to one decimal becomes the digit 1 with scale 2, which
        // is 10.
        while (i >= 0 && digits[i] == '9')
            digits[i--] = '0';
        if (i >= 0) {
            ++digits[i];
        } else {
            digits.assign(1, '1');
            ++number.scale;
        }
    }
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
}

std::string GroupIntegerPart(const std::string& integerPart, const std::string& separator)
{
    std::string grouped;
    int n = static_cast<int>(integerPart.size());
    for (int i = 0; i < n; ++i) {
        grouped.push_back(integerPart[i]);
        // A separator follows wherever a multiple of three digits is still to come, as in
        // 1,234,567. The group size is fixed; the culture supplies just the separator.
        int remaining = n - i - 1;
        if (remaining > 0 && remaining % 3 == 0)
            grouped += separator;
    }
    return grouped;
}

}  // namespace

std::string NumberFormat::Format(double value, std::string_view pattern, const Culture& culture)
{
    // Parsed before the checks for NaN and infinity, so a bad pattern raises its error for those
    // values too.
    PatternShape shape = ParsePattern(pattern);
    if (std::isnan(value))
        return culture.NaNSymbol;
    if (std::isinf(value))
        return value > 0 ? culture.PositiveInfinitySymbol : culture.NegativeInfinitySymbol;

    DecimalDigits number = FifteenSignificantDigits(std::fabs(value));
    // The scale is the number of digits before the point, so adding the permitted decimals gives
    // the number of digits to keep.
    RoundDigitsAwayFromZero(number, number.scale + shape.maxDecimals);
    if (number.digits.empty())
        number.scale = 0;

    // Zeros stand in where the digits run out before the point: 1200 has the digits 12 and scale
    // 4. A scale of 0 or less leaves this part empty until the padding.
    std::string integerPart;
    for (int i = 0; i < number.scale; ++i)
        integerPart.push_back(i < static_cast<int>(number.digits.size()) ? number.digits[i] : '0');
    while (static_cast<int>(integerPart.size()) < shape.minIntegerDigits)
        integerPart.insert(integerPart.begin(), '0');

    std::string fraction;
    for (int place = 0; place < shape.maxDecimals; ++place) {
        // Negative for the zeros right after the point: 0.05 has scale -1, so the first place
        // gives 0 and the second takes the 5.
        int index = number.scale + place;
        fraction.push_back(index >= 0 && index < static_cast<int>(number.digits.size())
                               ? number.digits[index]
                               : '0');
    }
    while (static_cast<int>(fraction.size()) > shape.minDecimals && fraction.back() == '0')
        fraction.pop_back();

    // A value shown as zero is shown as zero: "-0.00000" would tell of a sign no digit carries.
    const bool shownAsZero = (integerPart + fraction).find_first_not_of('0') == std::string::npos;
    std::string text;
    if (std::signbit(value) && !shownAsZero)
        text += culture.NegativeSign;
    text += shape.grouping ? GroupIntegerPart(integerPart, culture.GroupSeparator) : integerPart;
    if (!fraction.empty()) {
        text += culture.DecimalSeparator;
        text += fraction;
    }
    // A pattern without any 0, such as #, leaves no digits for zero, so one is added.
    if (text.empty() || text == culture.NegativeSign)
        text += '0';
    return text;
}

std::string NumberFormat::FormatInteger(std::int64_t value, int minDigits, const Culture& culture)
{
    // Negating as unsigned also works for the smallest int64, whose magnitude has no signed form.
    // The sign is added after the padding and does not count toward minDigits.
    std::string digits = std::to_string(value < 0 ? -static_cast<std::uint64_t>(value)
                                                  : static_cast<std::uint64_t>(value));
    while (static_cast<int>(digits.size()) < minDigits)
        digits.insert(digits.begin(), '0');
    return value < 0 ? culture.NegativeSign + digits : digits;
}

std::string NumberFormat::General(double value, const Culture& culture)
{
    if (std::isnan(value))
        return culture.NaNSymbol;
    if (std::isinf(value))
        return value > 0 ? culture.PositiveInfinitySymbol : culture.NegativeInfinitySymbol;

    char buffer[64];
    // The shortest scientific form of a double fits easily in 64 characters, so the error code is
    // ignored.
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                      std::chars_format::scientific);
    (void)error;
    std::string_view text(buffer, end - buffer);
    std::size_t exponentAt = text.find('e');
    std::string digits;
    for (char c : text.substr(0, exponentAt))
        if (c != '.')
            digits.push_back(c);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    int exponent = 0;
    // from_chars accepts a minus sign but no plus, so a plus is stepped over.
    std::from_chars(text.data() + exponentAt + 1 + (text[exponentAt + 1] == '+'), end, exponent);

    // Returned before the sign is looked at, so negative zero also gives 0.
    if (value == 0.0)
        return "0";
    std::string result = std::signbit(value) ? culture.NegativeSign : std::string{};
    // 1e15 becomes 1E+15 and 0.00001 becomes 1E-05, with at least two exponent digits; 0.0001 is
    // still written out.
    if (exponent >= 15 || exponent < -4) {
        result += digits[0];
        if (digits.size() > 1)
            result += culture.DecimalSeparator + digits.substr(1);
        result += exponent < 0 ? "E-" : "E+";
        int magnitude = exponent < 0 ? -exponent : exponent;
        if (magnitude < 10)
            result += '0';
        result += std::to_string(magnitude);
        return result;
    }
    if (exponent < 0) {
        result += "0" + culture.DecimalSeparator + std::string(-exponent - 1, '0') + digits;
        return result;
    }
    int integerDigits = exponent + 1;
    // With exponent 3, the digits 12 are filled up to 1200; with exponent 2, 12345 is split into
    // 123 and 45.
    if (static_cast<int>(digits.size()) <= integerDigits) {
        result += digits + std::string(integerDigits - digits.size(), '0');
    } else {
        result += digits.substr(0, integerDigits) + culture.DecimalSeparator + digits.substr(integerDigits);
    }
    return result;
}

double Rounding::Round(double value, int digits)
{
    static constexpr double powers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8,
                                        1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    if (digits < 0 || digits > 15)
        throw ArgumentOutOfRangeError("Rounding digits must be between 0 and 15.", "digits");
    // From 1e16 on a double has no fractional part, so the value is returned unchanged. NaN fails
    // the comparison and also passes through.
    if (std::fabs(value) < 1e16) {
        double power = powers[digits];
        value = RoundToEven(value * power) / power;
    }
    return value;
}

// Ties go to the even neighbour, 2.5 to 2 and 3.5 to 4, as long as the thread keeps the default
// floating-point rounding mode.
double Rounding::RoundToEven(double value) { return std::nearbyint(value); }

// Drops the fraction toward zero. The limits are tested first because converting a double outside
// the int32 range is undefined behaviour.
std::int32_t Rounding::ToInt32Saturating(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= 2147483647.0)
        return std::numeric_limits<std::int32_t>::max();
    if (value <= -2147483648.0)
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

}  // namespace orbalt
