#pragma once

#include <span>
#include <string_view>

#include "filter_script/FilterFunction.h"
#include "filter_script/FilterValue.h"

namespace orbalt {

// The filter functions and named constants of FilterBodyPositions, by name. Built once, on
// first use, under the one-time initialisation of a function-local static (other threads
// wait for it); read-only afterwards.
class FilterMethodCache {
public:
    // Builds both tables when they are not built yet.
    static void InitializeCache();

    // False when no function has that name. Otherwise the overload to call: the only one;
    // or the first, in declaration order, whose parameters take the arguments' kinds exactly
    // (a null fits only a sign range); or else the first overload.
    static bool TryGetMethod(std::string_view name, std::span<const FilterValue> arguments,
                             const FilterFunction*& function);

    // Every overload of that name in declaration order; empty when no function has it.
    static std::span<const FilterFunction* const> Overloads(std::string_view name);

    // The constant of that name (the twelve signs), or null.
    static const FilterValue* TryGetConstant(std::string_view name);

    // Every overload in declaration order.
    static std::span<const FilterFunction> Functions();
};

}  // namespace orbalt
