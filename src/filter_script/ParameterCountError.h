#pragma once

#include <stdexcept>
#include <string>

namespace orbalt {

// A filter function called with a number of arguments its chosen overload does not take. The
// message names the function, the parameters of that overload and the arguments' types
// ("null" for no value).
class ParameterCountError : public std::invalid_argument {
public:
    ParameterCountError(const std::string& name, const std::string& expected, const std::string& got)
        : std::invalid_argument("Parameter count mismatch. Method '" + name + "' expects (" + expected +
                                "), but got (" + got + ").")
    {
    }
};

}  // namespace orbalt
