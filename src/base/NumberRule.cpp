/*
 * Checks a number against a rule's two bounds and words the refusal; a held number is formatted
 * first, then quoted like typed text.
 */
#include "base/NumberRule.h"

#include <cmath>

#include "base/TypedNumber.h"

namespace orbalt {

bool NumberRule::Admits(double value) const
{
    // Infinity would pass an included infinite bound; not-a-number would fail the comparisons
    // anyway.
    if (!std::isfinite(value))
        return false;
    const bool aboveLowest = lowestIncluded_ ? value >= lowest_ : value > lowest_;
    const bool belowHighest = highestIncluded_ ? value <= highest_ : value < highest_;
    return aboveLowest && belowHighest;
}

std::string NumberRule::Quoting(std::string_view shown) const
{
    if (shown.empty())
        return std::string(sentence_);
    std::string reason(sentence_);
    // back() and pop_back() need a non-empty string.
    if (!reason.empty() && reason.back() == '.')
        reason.pop_back();
    reason += ", not ";
    reason += shown;
    reason += '.';
    return reason;
}

std::string NumberRule::Quoting(double value, const Culture& culture) const
{
    return Quoting(TypedNumber::Format(value, culture));
}

}  // namespace orbalt
