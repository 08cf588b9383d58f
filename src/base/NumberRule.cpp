#include "base/NumberRule.h"

#include <cmath>

#include "base/TypedNumber.h"

namespace orbalt {

bool NumberRule::Admits(double value) const
{
    if (!std::isfinite(value))
        return false;
    const bool aboveLowest = lowestIncluded_ ? value >= lowest_ : value > lowest_;
    const bool belowHighest = highestIncluded_ ? value <= highest_ : value < highest_;
    return aboveLowest && belowHighest;
}

std::string NumberRule::RefusalOf(std::string_view shown, bool stored) const
{
    std::string reason = stored ? "The stored " : "The ";
    reason += noun_;
    reason += ' ';
    reason += shown;
    reason += " is refused. ";
    reason += sentence_;
    return reason;
}

std::string NumberRule::RefusalOf(double value, bool stored) const
{
    return RefusalOf(TypedNumber::Format(value), stored);
}

std::string NumberRule::Quoting(std::string_view typed) const
{
    if (typed.empty())
        return std::string(sentence_);
    std::string reason(sentence_);
    if (!reason.empty() && reason.back() == '.')
        reason.pop_back();
    reason += ", not ";
    reason += typed;
    reason += '.';
    return reason;
}

}  // namespace orbalt
