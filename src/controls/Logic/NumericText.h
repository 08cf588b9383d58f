#pragma once

#include <optional>

#include <QString>

namespace orbalt {

class NumberRule;

// The number rules of the number boxes and number cells, TypedNumber's: a number is read the
// same way in every culture: '.' and ',' are both the decimal point, a group separator is
// never read ("1.000,5" is no number rather than 10005 or 1.0005), nor is a text the culture
// writes as a thousands group ("5,280" in English is refused, not taken as 5.28), an exponent
// is ("1e2" is 100). It is shown in the culture's own form ("90,5" in German, "90.5" in
// English).
class NumericText {
public:
    // Nothing for a text that is no number, an empty one included, and for values that are
    // not finite.
    static std::optional<double> Parse(const QString& text);

    // The shortest text in the current culture's form that reads back to the same number
    // ("0,5" or "0.5", "1E-05", "-12.25"); no number gives the empty text.
    static QString Format(const std::optional<double>& number);

    // Whether a text typed so far can still become a number: the partial forms "", "-",
    // "1.", ",5", "1e", "1e-".
    static bool IsPartialNumber(const QString& text);

    // The text without the spaces and invisible marks around it, as a number is read
    // (TypedNumber::Trim): a no-break or narrow no-break space a culture or a copy puts there
    // goes with the tabs and plain spaces.
    static QString Trimmed(const QString& text);
    // Whether the text holds nothing but such spaces.
    static bool IsBlank(const QString& text) { return Trimmed(text).isEmpty(); }

    // Why a text is no number, for the box's error state: the rule of the value the box holds
    // where it has one, the form a number is typed in, and the text last ("The orb must be …
    // Type digits with … for example 12.5 or 1e2, not "abc"."); a number too large to hold is
    // refused in the rule's own words. Empty for a number and for the empty text.
    static QString ProblemOf(const QString& text, const NumberRule* rule = nullptr);
};

}  // namespace orbalt
