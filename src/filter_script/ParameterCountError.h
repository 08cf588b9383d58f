#pragma once

#include <span>
#include <stdexcept>
#include <string>

#include "filter_script/FilterFunction.h"

namespace orbalt {

// A filter function called with arguments none of its forms takes by their count. The message
// names the function, what it takes and the arguments' types ("null" for no value): the
// parameters of a function with one form ("expects (BodyPosition)"), and every form of one
// with several, so that a call which another form would take is never told that the function
// takes only the first ("takes 2 to 5 body positions").
class ParameterCountError : public std::invalid_argument {
public:
    ParameterCountError(const std::string& name, std::span<const FilterFunction* const> overloads,
                        const std::string& got);

    // What the forms take, as the message says it: "expects (BodyPosition, Double)" for one
    // form; for several forms of one parameter type, "takes 2 to 5 body positions" (or "2 or
    // 3", "1, 2 or 4"); for several of mixed types, "takes (BodyPosition) or (BodyPosition,
    // Double)".
    static std::string Expectation(std::span<const FilterFunction* const> overloads);
};

}  // namespace orbalt
