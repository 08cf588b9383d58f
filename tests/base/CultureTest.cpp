/*
 * Checks how Culture::FullYear completes a typed year from its value and the number of digits
 * typed.
 */
#include <gtest/gtest.h>

#include "ParamNames.h"
#include "base/Culture.h"

namespace orbalt {
namespace {

struct YearCase {
    int typed;
    int digits;
    int year;
};

class TwoDigitYearTest : public testing::TestWithParam<YearCase> {};

// The window of the hundred years up to 2029: "1 1 24" is a date of 2024, never of AD 24.
TEST_P(TwoDigitYearTest, ShortYearsFallInTheCulturesWindow)
{
    const YearCase& c = GetParam();
    EXPECT_EQ(Culture::Invariant().FullYear(c.typed, c.digits), c.year);
}

// One or two digits land in 1930 to 2029, so 29 gives 2029 and 30 gives 1930; three or four digits
// stay as typed, so 24 stays 24.
INSTANTIATE_TEST_SUITE_P(
    Years, TwoDigitYearTest,
    testing::Values(YearCase{24, 2, 2024}, YearCase{29, 2, 2029}, YearCase{30, 2, 1930}, YearCase{99, 2, 1999},
                    YearCase{0, 2, 2000}, YearCase{5, 1, 2005}, YearCase{24, 3, 24}, YearCase{24, 4, 24},
                    YearCase{1999, 4, 1999}),
    test::NamedBy<YearCase>([](const YearCase& c) {
        return std::to_string(c.typed) + "_of_" + std::to_string(c.digits) + "_digits";
    }));

TEST(TwoDigitYearWindowTest, FollowsTheCulturesLastYear)
{
    Culture culture;
    // The last year of the window, which spans a hundred: 49 gives 2049, 50 falls back to 1950.
    culture.TwoDigitYearMax = 2049;
    EXPECT_EQ(culture.FullYear(49, 2), 2049);
    EXPECT_EQ(culture.FullYear(50, 2), 1950);
}

}  // namespace
}  // namespace orbalt
