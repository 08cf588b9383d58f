/*
 * Gives filter values their printed names, their reading as a double and their equality. All three
 * depend on the kind, which is the index of the variant's active alternative. Numbers convert
 * directly, while texts go through a parser that rewrites the culture's notation into the plain
 * form std::from_chars reads. Equality is stricter than conversion: it compares kinds first and
 * never converts.
 */
#include "filter_script/FilterValue.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <type_traits>

#include "base/Culture.h"
#include "base/Errors.h"

namespace orbalt {

namespace {

// Indexed by FilterValue::Kind, so a new kind needs its name at the same place here as in the enum
// and the variant.
constexpr std::string_view typeNames[] = {
    "null",   "Boolean", "Int32",   "UInt32", "Int64",  "UInt64",       "Single",
    "Double", "Decimal", "Char",    "String", "BodyPosition", "SignRange",
};

bool SameDouble(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

bool IsWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

bool StartsWith(std::string_view text, std::string_view prefix)
{
    // An empty prefix counts as no match. Otherwise an empty group separator would match without
    // consuming anything, and the digit loop in ParseNumber would never end.
    return !prefix.empty() && text.substr(0, prefix.size()) == prefix;
}

// Reads a text as a number the way the culture writes one: white space around it, a sign,
// group separators in the whole part, the decimal separator, an exponent, or the culture's
// symbols for not-a-number and the infinities.
double ParseNumber(std::string_view text, const Culture& culture)
{
    const auto fail = [] { return FormatError("The input string was not in a correct format."); };
    while (!text.empty() && IsWhiteSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsWhiteSpace(text.back()))
        text.remove_suffix(1);
    // The symbols are compared before a sign is taken off, because the one for negative infinity
    // may itself begin with the negative sign.
    if (text == culture.NaNSymbol)
        return std::numeric_limits<double>::quiet_NaN();
    if (text == culture.PositiveInfinitySymbol)
        return std::numeric_limits<double>::infinity();
    if (text == culture.NegativeInfinitySymbol)
        return -std::numeric_limits<double>::infinity();

    // With ',' for groups and '.' for decimals, "+1,234.5E-3" is rebuilt here as "1234.5e-3" and
    // read as 1.2345. A leading plus is dropped because std::from_chars does not accept one.
    std::string invariant;
    if (StartsWith(text, culture.NegativeSign)) {
        invariant += '-';
        text.remove_prefix(culture.NegativeSign.size());
    } else if (StartsWith(text, "+")) {
        text.remove_prefix(1);
    }
    bool digits = false;
    while (!text.empty()) {
        if (text.front() >= '0' && text.front() <= '9') {
            invariant += text.front();
            text.remove_prefix(1);
            digits = true;
        } else if (digits && StartsWith(text, culture.GroupSeparator)) {
            // Separators are skipped after the first digit without checking group sizes, so
            // "1,2,3" reads as 123 where ',' separates groups.
            text.remove_prefix(culture.GroupSeparator.size());
        } else {
            break;
        }
    }
    if (StartsWith(text, culture.DecimalSeparator)) {
        invariant += '.';
        text.remove_prefix(culture.DecimalSeparator.size());
        while (!text.empty() && text.front() >= '0' && text.front() <= '9') {
            invariant += text.front();
            text.remove_prefix(1);
            digits = true;
        }
    }
    // Digits on either side of the decimal separator are enough: ".5" and "5." both pass, a lone
    // sign or separator does not.
    if (!digits)
        throw fail();
    if (!text.empty() && (text.front() == 'e' || text.front() == 'E')) {
        invariant += 'e';
        text.remove_prefix(1);
        if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
            invariant += text.front();
            text.remove_prefix(1);
        } else if (StartsWith(text, culture.NegativeSign)) {
            invariant += '-';
            text.remove_prefix(culture.NegativeSign.size());
        }
        bool exponentDigits = false;
        while (!text.empty() && text.front() >= '0' && text.front() <= '9') {
            invariant += text.front();
            text.remove_prefix(1);
            exponentDigits = true;
        }
        if (!exponentDigits)
            throw fail();
    }
    if (!text.empty())
        throw fail();
    double value = 0.0;
    auto [end, error] = std::from_chars(invariant.data(), invariant.data() + invariant.size(), value);
    // On this error std::from_chars leaves value unchanged, so the result has to be chosen here.
    if (error == std::errc::result_out_of_range) {
        // Beyond the range of a double: an overflow reads as an infinity, an underflow as zero.
        bool negative = invariant.front() == '-';
        auto e = invariant.find('e');
        bool tiny = e != std::string::npos && invariant.compare(e + 1, 1, "-") == 0;
        value = tiny ? (negative ? -0.0 : 0.0)
                     : (negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity());
    } else if (error != std::errc() || end != invariant.data() + invariant.size()) {
        throw fail();
    }
    return value;
}

}  // namespace

std::string_view FilterValue::TypeName(Kind kind) { return typeNames[static_cast<int>(kind)]; }

double FilterValue::ToNumber() const
{
    switch (GetKind()) {
    case Kind::Null: return 0.0;
    case Kind::Boolean: return As<bool>() ? 1.0 : 0.0;
    case Kind::Int32: return As<std::int32_t>();
    case Kind::UInt32: return As<std::uint32_t>();
    // 64-bit integers beyond 2^53 may be rounded: 9007199254740993 becomes 9007199254740992.
    case Kind::Int64: return static_cast<double>(As<std::int64_t>());
    case Kind::UInt64: return static_cast<double>(As<std::uint64_t>());
    case Kind::Single: return As<float>();
    case Kind::Double: return As<double>();
    case Kind::Decimal: return As<DecimalNumber>().Value;
    // The same text can give different numbers: "1,5" is 1.5 where the comma is the decimal
    // separator and 15 where it separates groups.
    case Kind::String: return ParseNumber(As<std::string_view>(), Culture::Current());
    case Kind::Char:
    case Kind::BodyPosition:
    case Kind::SignRange: break;
    }
    throw InvalidCastError("Invalid cast from '" + std::string(TypeName()) + "' to 'Double'.");
}

bool FilterValue::Equals(const FilterValue& other) const
{
    // An Int32 1 and a Double 1.0 are therefore unequal. The check also guarantees that std::get
    // below finds the same alternative in the other value.
    if (GetKind() != other.GetKind())
        return false;
    return std::visit(
        [&other](const auto& a) {
            using T = std::decay_t<decltype(a)>;
            const T& b = std::get<T>(other.storage_);
            if constexpr (std::is_same_v<T, std::monostate>) {
                return true;
            } else if constexpr (std::is_floating_point_v<T>) {
                return SameDouble(a, b);
            } else if constexpr (std::is_same_v<T, BodyPosition>) {
                // Compared field by field so that a position holding a not-a-number still equals
                // its own copy, which plain == on the doubles would deny.
                return a.BodyNbr == b.BodyNbr && SameDouble(a.Longitude, b.Longitude) &&
                       SameDouble(a.Latitude, b.Latitude) && SameDouble(a.Distance, b.Distance) &&
                       SameDouble(a.LongitudeSpeed, b.LongitudeSpeed) && SameDouble(a.LatitudeSpeed, b.LatitudeSpeed) &&
                       SameDouble(a.DistanceSpeed, b.DistanceSpeed);
            } else {
                // Texts compare by their characters, sign ranges by address and decimals by their
                // double value.
                return a == b;
            }
        },
        storage_);
}

}  // namespace orbalt
