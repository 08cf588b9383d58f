#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Culture.h"

namespace orbalt {

// A number as a user types it, the same in every culture: '.' and ',' are both the decimal
// point, so "90,5" and "90.5" are one value wherever the user sits, and a group separator
// is never read (a second point or comma, as in "1.000,5", makes the text no number rather
// than a number the user did not mean). Nor is a text that the culture itself writes as a
// thousands group: "5,280" in English or "1.000" in German would be a different number to
// the one who typed it than to the reader, so it is refused, while "5,28" (no group has two
// digits) and "0,500" (no group starts with a zero) stay decimals. An exponent ("1e2",
// "1E-05") is read; a leading sign (the culture's own minus included) is allowed, and so is
// every space around the number a culture or a copy puts there (Trim).
class TypedNumber {
public:
    enum class Problem {
        None,
        Empty,
        // A character that cannot belong to a number.
        NotANumber,
        // More than one decimal point or comma: the text holds group separators.
        GroupSeparators,
        // Written as the culture writes thousands groups ("5,280", "1,234,567" in English).
        ThousandsGroup,
        // Beyond the largest number a double holds.
        TooLarge,
    };

    struct Reading {
        std::optional<double> Value;
        Problem Why = Problem::None;
        // For a thousands group, the ways to type what was meant: the digits without the group
        // separators ("5280"), and, where one separator could have been meant as the decimal
        // point, the text with the culture's decimal separator there ("5.280"); else empty.
        std::string Ungrouped;
        std::string AsDecimal;
    };

    static Reading Read(std::string_view text, const Culture& culture = Culture::Current());
    static std::optional<double> Parse(std::string_view text, const Culture& culture = Culture::Current())
    {
        return Read(text, culture).Value;
    }

    // The text without what stands around a number and is no part of it: every Unicode space
    // (no-break, narrow no-break, figure, thin and ideographic spaces, tabs and line ends
    // among them), zero-width spaces and joiners, a byte order mark, and direction marks.
    static std::string_view Trim(std::string_view text);

    // Whether the text can still become a number as the user goes on typing: "", "-", "1.",
    // ",5", "1e", "1e-".
    static bool IsPartial(std::string_view text, const Culture& culture = Culture::Current());

    // The culture's own form of a number: the shortest text that reads back to the same
    // value, with the culture's decimal separator ("90,5" in German).
    static std::string Format(double value, const Culture& culture = Culture::Current());
};

}  // namespace orbalt
