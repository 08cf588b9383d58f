#pragma once

#include <string>

namespace orbalt {

// Compares two texts code unit by code unit, as ordinal string comparison does:
// negative, zero or positive. Upper-case letters sort before lower-case ones.
inline int OrdinalCompare(const std::string& a, const std::string& b)
{
    int result = a.compare(b);
    return result < 0 ? -1 : (result > 0 ? 1 : 0);
}

}  // namespace orbalt
