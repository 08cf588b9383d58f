#pragma once

#include <optional>

#include <QString>

namespace orbalt {

// The number rules of the numeric text box. Numbers are read and written in the invariant
// form whatever the user's culture: '.' is the decimal point and a group separator is
// refused, so "2,5" is no number rather than 25.
class NumericText {
public:
    enum class KeyClass { Digit, DecimalPoint, Minus, Other };

    // Leading and trailing white space, a leading sign, digits with at most one '.', and an
    // exponent ("1E-05"); nothing for any other text, an empty one included, and for values
    // that are not finite.
    static std::optional<double> Parse(const QString& text);

    // The shortest text that reads back to the same number ("0.5", "1E-05", "-12.25");
    // no number gives the empty text.
    static QString Format(const std::optional<double>& number);

    // Whether a key may type into the text: a minus only at the start and only once, nothing
    // in front of a minus sign, one decimal point. The selection (start, end in any order)
    // is what the key replaces.
    static bool AcceptsKey(KeyClass key, const QString& text, int caret, int selectionStart, int selectionEnd);

    // Whether a text typed or pasted so far can still become a number: the partial forms
    // "", "-", "1.", "-.5", "1e", "1e-".
    static bool IsPartialNumber(const QString& text);
};

}  // namespace orbalt
