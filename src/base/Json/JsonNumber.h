#pragma once

#include <cstdint>
#include <string>

namespace orbalt {

// Numbers as the stored documents spell them. A double is written in the shortest text that
// reads back to the same value, in the spelling of the program family's original writer:
// an integral value without a fraction ("3"), plain digits while the decimal exponent lies
// between -5 and 15 (or the digit count, when that is larger), otherwise one digit, the
// fraction and an exponent of at least two digits with its sign ("1E-05", "1.5E+300").
class JsonNumber {
public:
    // A value that is not finite cannot be written: a JsonError.
    static void AppendDouble(std::string& out, double value);
    static std::string FormatDouble(double value);
    // The JsonError of a value that is not finite.
    static void CheckFinite(double value);
    static void AppendInt64(std::string& out, std::int64_t value);
};

}  // namespace orbalt
