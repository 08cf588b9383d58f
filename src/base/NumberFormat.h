#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/Culture.h"

namespace orbalt {

// Writes numbers as the program shows them.
//
// Custom patterns ("0.00000", "0.000", "00.000", "0", "#,##0.00"): the value is first
// reduced to 15 significant digits, then rounded at the last place the pattern shows,
// halves away from zero, so 45.3715 with "0.000" is "45.372" although the double lies
// just below the half. A value whose shown digits are all zero has no sign ("0.00000" for
// -0.0 and for -0.000001), so one value has one text.
class NumberFormat {
public:
    static std::string Format(double value, std::string_view pattern,
                              const Culture& culture = Culture::Current());

    // Integer with at least minDigits digits ("00" is 2, "0000" is 4).
    static std::string FormatInteger(std::int64_t value, int minDigits = 1,
                                     const Culture& culture = Culture::Current());

    // The general form of a double: the shortest text that reads back to the same value,
    // in scientific notation ("1E-06", "1.5E+20") below 1e-4 and from 1e15 on.
    static std::string General(double value, const Culture& culture = Culture::Current());
};

// Rounding and conversions with the semantics the displayed values depend on.
class Rounding {
public:
    // Rounds to the given number of decimals, halves to even; values of magnitude 1e16
    // or more are returned unchanged.
    static double Round(double value, int digits);

    // Nearest whole number, halves to even.
    static double RoundToEven(double value);

    // Truncates toward zero into 32 bits: not-a-number gives 0, values beyond the range
    // give the nearest representable bound.
    static std::int32_t ToInt32Saturating(double value);
};

}  // namespace orbalt
