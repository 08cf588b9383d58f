#pragma once

#include <stdexcept>

namespace orbalt {

// A filter function called with a number of arguments its chosen overload does not take.
class ParameterCountError : public std::invalid_argument {
public:
    ParameterCountError() : std::invalid_argument("Parameter count mismatch.") {}
};

}  // namespace orbalt
