/*
 * Builds the text of the error for a wrong argument count. The constructor asks Expectation what
 * the forms take and sets the answer between the function's name and the argument types it was
 * given. One form is shown as its parameter list, several forms sharing one type as counts of that
 * type, and other sets as their parameter lists joined by "or".
 */
#include "filter_script/ParameterCountError.h"

#include <algorithm>
#include <vector>

namespace orbalt {

namespace {

std::string ParameterList(const FilterFunction& function)
{
    std::string names;
    for (FilterParameterType type : function.Parameters)
        names += (names.empty() ? "" : ", ") + std::string(FilterParameterTypeName(type));
    return "(" + names + ")";
}

// The parameter type every form takes only of, if there is one.
bool OneTypeThroughout(std::span<const FilterFunction* const> overloads, FilterParameterType& type)
{
    bool found = false;
    for (const FilterFunction* overload : overloads)
        for (FilterParameterType parameter : overload->Parameters) {
            if (found && parameter != type)
                return false;
            // Only a true result makes type meaningful, since it is overwritten before a later
            // mismatch is found. Forms that have no parameters at all yield false.
            type = parameter;
            found = true;
        }
    return found;
}

std::string PluralName(FilterParameterType type)
{
    switch (type) {
    case FilterParameterType::BodyPosition: return "body positions";
    case FilterParameterType::Double: return "numbers";
    case FilterParameterType::Int32: return "whole numbers";
    case FilterParameterType::SignRange: return "signs";
    }
    return "arguments";
}

// "2 to 5" for a run of three or more counts, "2 or 3", "1, 2 or 4" otherwise.
std::string CountList(std::vector<std::size_t> counts)
{
    std::sort(counts.begin(), counts.end());
    counts.erase(std::unique(counts.begin(), counts.end()), counts.end());
    // Sorted and without duplicates, the counts have no gap exactly when last - first + 1 equals
    // their number: 2, 3, 4, 5 gives 4 of 4, so "2 to 5", while 1, 2, 4 gives 4 against 3 and is
    // listed.
    if (counts.size() >= 3 && counts.back() - counts.front() + 1 == counts.size())
        return std::to_string(counts.front()) + " to " + std::to_string(counts.back());
    std::string list;
    for (std::size_t i = 0; i < counts.size(); ++i)
        list += (i == 0 ? "" : i + 1 == counts.size() ? " or " : ", ") + std::to_string(counts[i]);
    return list;
}

}  // namespace

ParameterCountError::ParameterCountError(const std::string& name, std::span<const FilterFunction* const> overloads,
                                         const std::string& got)
    : std::invalid_argument("Parameter count mismatch. Method '" + name + "' " + Expectation(overloads) +
                            ", but got (" + got + ").")
{
}

std::string ParameterCountError::Expectation(std::span<const FilterFunction* const> overloads)
{
    if (overloads.size() == 1)
        return "expects " + ParameterList(*overloads.front());
    FilterParameterType type{};
    // A form without parameters does not break a shared type; it adds the count 0, as in "takes 0
    // or 2 numbers".
    if (!overloads.empty() && OneTypeThroughout(overloads, type)) {
        std::vector<std::size_t> counts;
        for (const FilterFunction* overload : overloads)
            counts.push_back(overload->Parameters.size());
        return "takes " + CountList(std::move(counts)) + " " + PluralName(type);
    }
    std::string forms;
    for (std::size_t i = 0; i < overloads.size(); ++i)
        forms += (i == 0 ? "" : " or ") + ParameterList(*overloads[i]);
    return "takes " + forms;
}

}  // namespace orbalt
