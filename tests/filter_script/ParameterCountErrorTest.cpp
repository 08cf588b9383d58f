/*
 * Checks the wording that tells a script writer which arguments a function takes when a call does
 * not fit. Small hand-made functions, all named F, are combined into lists of forms, and the text
 * built from each list is compared whole. The last test applies the same wording to the language's
 * real function table, so a new function with several forms is covered without a new case here.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "filter_script/FilterMethodCache.h"
#include "filter_script/ParameterCountError.h"

namespace orbalt {
namespace {

using Type = FilterParameterType;

constexpr Type one[] = {Type::BodyPosition};
constexpr Type two[] = {Type::BodyPosition, Type::BodyPosition};
constexpr Type three[] = {Type::BodyPosition, Type::BodyPosition, Type::BodyPosition};
constexpr Type four[] = {Type::BodyPosition, Type::BodyPosition, Type::BodyPosition, Type::BodyPosition};
constexpr Type orb[] = {Type::BodyPosition, Type::Double};
constexpr Type numbers[] = {Type::Double, Type::Double};
constexpr Type lone[] = {Type::Double};

// Fills the slot for a function's code; the texts expected here follow from the parameter lists
// alone.
bool Never(std::span<const FilterArgument>, const FilterSky&) { return false; }

// The forms share one name because they stand for overloads of a single function.
constexpr FilterFunction formOne{"F", one, &Never};
constexpr FilterFunction formTwo{"F", two, &Never};
constexpr FilterFunction formThree{"F", three, &Never};
constexpr FilterFunction formFour{"F", four, &Never};
constexpr FilterFunction formOrb{"F", orb, &Never};
constexpr FilterFunction formNumbers{"F", numbers, &Never};
constexpr FilterFunction formLone{"F", lone, &Never};

// Forms keeps the order given, which matters for mixed types: they are listed in that order, while
// counts are sorted.
struct ExpectationCase {
    const char* Name;
    std::vector<const FilterFunction*> Forms;
    const char* Expected;
};

class ParameterCountExpectationTest : public testing::TestWithParam<ExpectationCase> {};

// A function of several forms says what all of them take: a call that one of them would take
// is never told that the function takes the first form's count alone.
TEST_P(ParameterCountExpectationTest, NamesWhatEveryFormTakes)
{
    EXPECT_EQ(ParameterCountError::Expectation(GetParam().Forms), GetParam().Expected);
}

// One form is written out after "expects". Several forms that take a single type are told by
// count: two counts are joined with "or", a run of three or more becomes "2 to 4", and a gap is
// listed as "1, 2 or 4". Once types are mixed, counts would mislead, so each parameter list is
// spelled out.
INSTANTIATE_TEST_SUITE_P(
    Forms, ParameterCountExpectationTest,
    testing::Values(ExpectationCase{"OneForm", {&formOrb}, "expects (BodyPosition, Double)"},
                    ExpectationCase{"ARunOfCounts", {&formTwo, &formThree, &formFour}, "takes 2 to 4 body positions"},
                    ExpectationCase{"ARunInAnyOrder", {&formFour, &formOne, &formThree, &formTwo},
                                    "takes 1 to 4 body positions"},
                    ExpectationCase{"TwoCounts", {&formTwo, &formThree}, "takes 2 or 3 body positions"},
                    ExpectationCase{"CountsWithAGap", {&formOne, &formTwo, &formFour}, "takes 1, 2 or 4 body positions"},
                    ExpectationCase{"NumbersOnly", {&formLone, &formNumbers}, "takes 1 or 2 numbers"},
                    ExpectationCase{"MixedTypes", {&formOne, &formOrb},
                                    "takes (BodyPosition) or (BodyPosition, Double)"},
                    ExpectationCase{"MixedTypesOfOneCount", {&formTwo, &formOrb, &formNumbers},
                                    "takes (BodyPosition, BodyPosition) or (BodyPosition, Double) or (Double, Double)"}),
    [](const testing::TestParamInfo<ExpectationCase>& info) { return std::string(info.param.Name); });

// Every function of the language with more than one form is described by all of them.
TEST(ParameterCountErrorTest, EveryFunctionOfSeveralFormsIsDescribedByAllOfThem)
{
    // Counts the functions that reach the checks, so that a loop which skips everything cannot
    // pass.
    int described = 0;
    // Taken by reference because the address is compared below; a copy would never equal an entry
    // of the table.
    for (const FilterFunction& function : FilterMethodCache::Functions()) {
        const auto forms = FilterMethodCache::Overloads(function.Name);
        ASSERT_FALSE(forms.empty()) << function.Name;
        // The table holds an entry for each form, so a function is handled only at its first one.
        // Functions with a single form say "expects" and are left out.
        if (forms.size() == 1 || forms.front() != &function)
            continue;
        const std::string expectation = ParameterCountError::Expectation(forms);
        EXPECT_TRUE(expectation.starts_with("takes ")) << function.Name << ": " << expectation;
        // The fewest and the most arguments any form takes are both named.
        std::size_t fewest = forms.front()->Parameters.size();
        std::size_t most = fewest;
        for (const FilterFunction* form : forms) {
            fewest = std::min(fewest, form->Parameters.size());
            most = std::max(most, form->Parameters.size());
        }
        // This looks for digits, so it holds only while functions with several forms are described
        // by count. A function with forms of mixed types would have its types spelled out without
        // numbers and fail here.
        EXPECT_NE(expectation.find(std::to_string(fewest)), std::string::npos) << function.Name << ": " << expectation;
        EXPECT_NE(expectation.find(std::to_string(most)), std::string::npos) << function.Name << ": " << expectation;
        ++described;
    }
    EXPECT_GE(described, 1);
    // The text is copied into a string in the same statement, since the temporary error and its
    // what() are gone after it.
    const std::string message =
        ParameterCountError("IsBodyPresent", FilterMethodCache::Overloads("IsBodyPresent"), "BodyPosition").what();
    EXPECT_EQ(message, "Parameter count mismatch. Method 'IsBodyPresent' takes 2 to 5 body positions, but got "
                       "(BodyPosition).");
}

}  // namespace
}  // namespace orbalt
