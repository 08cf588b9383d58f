#pragma once

#include <span>
#include <string_view>

#include "ephemeris/BodyPosition.h"
#include "filter_script/FilterSky.h"
#include "filter_script/SignRange.h"

namespace orbalt {

// The parameter types of the filter functions.
enum class FilterParameterType { BodyPosition, Double, Int32, SignRange };

// One argument after binding to its parameter; the member of the parameter's type holds it.
struct FilterArgument {
    BodyPosition Position;
    double Number = 0.0;
    int Integer = 0;
    const SignRange* Sign = nullptr;
};

// One overload of a filter function: its name, its parameters in order and the call. The
// call is also handed the sky of the evaluation, which the script does not name.
struct FilterFunction {
    std::string_view Name;
    std::span<const FilterParameterType> Parameters;
    bool (*Invoke)(std::span<const FilterArgument> arguments, const FilterSky& sky);
};

// "BodyPosition", "Double", "Int32", "SignRange".
std::string_view FilterParameterTypeName(FilterParameterType type);

}  // namespace orbalt
