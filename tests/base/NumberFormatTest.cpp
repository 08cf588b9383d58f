/*
 * Pins down how numbers become text and how they are rounded. Format follows a digit pattern and
 * rounds halves away from zero, General writes the shortest text that reads back as the same
 * double, and Rounding::Round takes halves to even, so the two kinds of rounding must not be
 * swapped. Most checks pass the culture explicitly; those that leave it out depend on the culture
 * current on the thread.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "ParamNames.h"
#include "TestSupport.h"
#include "base/Errors.h"
#include "base/NumberFormat.h"

namespace orbalt {
namespace {

// One call of Format and its text. The tie, shape and zero cases share this type; ZeroCase wraps
// it to add a name.
struct FormatCase {
    double value;
    const char* pattern;
    const char* expected;
};

class CustomPatternTest : public testing::TestWithParam<FormatCase> {};

TEST_P(CustomPatternTest, WritesFifteenDigitsThenRoundsHalfAwayFromZero)
{
    const FormatCase& c = GetParam();
    EXPECT_EQ(NumberFormat::Format(c.value, c.pattern, Culture::Invariant()), c.expected);
}

// In 2.5 and 0.125 the half is exact in binary, and they give 3 and 0.13 where rounding to even
// would give 2 and 0.12. A carry may lengthen the number: 9.9995 at three decimals becomes 10.000,
// and 999.9999995 at five becomes 1000.00000.
INSTANTIATE_TEST_SUITE_P(
    Ties, CustomPatternTest,
    testing::Values(
        // The double of 45.3715 lies below the half; at 15 digits it is a tie, rounded up.
        FormatCase{45.3715, "0.000", "45.372"}, FormatCase{-45.3715, "0.000", "-45.372"},
        FormatCase{0.0005, "0.000", "0.001"}, FormatCase{2.5, "0", "3"}, FormatCase{-2.5, "0", "-3"},
        FormatCase{1.00005, "0.0000", "1.0001"}, FormatCase{123.456785, "0.00000", "123.45679"},
        FormatCase{0.125, "0.00", "0.13"}, FormatCase{9.9995, "0.000", "10.000"},
        FormatCase{999.9999995, "0.00000", "1000.00000"}),
    test::NamedBy<FormatCase>([](const FormatCase& c) { return std::string(c.expected); }));

// Each 0 in a pattern is a digit that is written even when it is zero, so 7.5 under "00.000" gives
// 07.500. A # drops a trailing zero together with a separator left bare, so 3.0 under "0.##" gives
// 3. The pattern never cuts the integer part, and 1e20 is filled up with zeros.
INSTANTIATE_TEST_SUITE_P(
    Shapes, CustomPatternTest,
    testing::Values(FormatCase{0.0, "0.00000", "0.00000"}, FormatCase{7.5, "00.000", "07.500"},
                    FormatCase{59.999, "00.000", "59.999"}, FormatCase{12.0, "0.0", "12.0"},
                    FormatCase{0.0004, "0.000", "0.000"}, FormatCase{1234567.891, "0.00", "1234567.89"},
                    FormatCase{1234567.891, "#,##0.00", "1,234,567.89"}, FormatCase{3.1, "0.##", "3.1"},
                    FormatCase{3.0, "0.##", "3"}, FormatCase{1e20, "0.000", "100000000000000000000.000"},
                    FormatCase{1.23456789e-7, "0.00000", "0.00000"},
                    // 15 significant digits: the 16th and later digits never show.
                    FormatCase{1234567890.123456789, "0.00000", "1234567890.12346"}),
    test::NamedBy<FormatCase>([](const FormatCase& c) { return std::string(c.expected); }));

// A value shown as zero has no sign, whether it is negative zero or rounds to zero; a digit
// that shows keeps the sign.
struct ZeroCase {
    // Names the test, since several of these cases expect the same text.
    const char* name;
    FormatCase format;
};

class ShownZeroTest : public testing::TestWithParam<ZeroCase> {};

TEST_P(ShownZeroTest, HasNoSign)
{
    const FormatCase& c = GetParam().format;
    EXPECT_EQ(NumberFormat::Format(c.value, c.pattern, Culture::Invariant()), c.expected);
}

// The sign is decided after rounding. At five decimals -0.000004 rounds to zero and loses it,
// while -0.000005 is a half, rounds away from zero to -0.00001 and keeps it.
INSTANTIATE_TEST_SUITE_P(NegativeZero, ShownZeroTest,
                         testing::Values(ZeroCase{"RoundsToZeroAtThreeDecimals", {-0.0001, "0.000", "0.000"}},
                                         ZeroCase{"RoundsToZeroAtFiveDecimals", {-0.000004, "0.00000", "0.00000"}},
                                         ZeroCase{"NegativeZero", {-0.0, "0.00000", "0.00000"}},
                                         ZeroCase{"NegativeZeroWithoutDecimals", {-0.0, "0", "0"}},
                                         ZeroCase{"LastDigitShows", {-0.000005, "0.00000", "-0.00001"}},
                                         ZeroCase{"SmallNegative", {-0.0123456, "0.00000", "-0.01235"}}),
                         test::NamedBy<ZeroCase>([](const ZeroCase& c) { return std::string(c.name); }));

TEST(NumberFormatTest, DecimalCommaCultureWritesItsSeparators)
{
    Culture comma = test::DecimalCommaCulture();
    EXPECT_EQ(NumberFormat::Format(45.3715, "0.000", comma), "45,372");
    EXPECT_EQ(NumberFormat::Format(1234567.5, "#,##0.0", comma), "1.234.567,5");
    EXPECT_EQ(NumberFormat::General(0.5, comma), "0,5");
}

TEST(NumberFormatTest, CurrentCultureFollowsTheThreadScope)
{
    // Without a culture argument Format takes the thread's current one, which must write a decimal
    // point when this test starts.
    EXPECT_EQ(NumberFormat::Format(1.5, "0.0"), "1.5");
    {
        // The scope's destructor at the closing brace puts the earlier culture back, which the
        // last check relies on.
        CultureScope scope(test::DecimalCommaCulture());
        EXPECT_EQ(NumberFormat::Format(1.5, "0.0"), "1,5");
    }
    EXPECT_EQ(NumberFormat::Format(1.5, "0.0"), "1.5");
}

TEST(NumberFormatTest, NonFiniteValuesUseTheCultureSymbols)
{
    // The pattern has no effect on these values: no digits or decimals are written.
    EXPECT_EQ(NumberFormat::Format(std::nan(""), "0.000", Culture::Invariant()), "NaN");
    EXPECT_EQ(NumberFormat::Format(INFINITY, "0.000", Culture::Invariant()), "Infinity");
    EXPECT_EQ(NumberFormat::Format(-INFINITY, "0.000", Culture::Invariant()), "-Infinity");
}

struct GeneralCase {
    double value;
    const char* expected;
};

class GeneralFormatTest : public testing::TestWithParam<GeneralCase> {};

TEST_P(GeneralFormatTest, WritesTheShortestRoundTripText)
{
    EXPECT_EQ(NumberFormat::General(GetParam().value, Culture::Invariant()), GetParam().expected);
}

// Plain notation holds down to 0.0001 and for the 15 digits of 123456789012345; 0.00001 and 1e15
// switch to an exponent, written with a sign and at least two digits. 0.1 + 0.2 needs 17 digits to
// read back as the same double, so all of them show.
INSTANTIATE_TEST_SUITE_P(Values, GeneralFormatTest,
                         testing::Values(GeneralCase{45.0, "45"}, GeneralCase{1e-6, "1E-06"},
                                         GeneralCase{0.0001, "0.0001"}, GeneralCase{0.00001, "1E-05"},
                                         GeneralCase{30.0000005, "30.0000005"}, GeneralCase{-12.25, "-12.25"},
                                         GeneralCase{1e15, "1E+15"}, GeneralCase{123456789012345.0, "123456789012345"},
                                         GeneralCase{0.1 + 0.2, "0.30000000000000004"}, GeneralCase{0.0, "0"}),
    test::NamedBy<GeneralCase>([](const GeneralCase& c) { return std::string(c.expected); }));

TEST(NumberFormatTest, GeneralNegativeZeroIsWrittenAsZero)
{
    EXPECT_EQ(NumberFormat::General(-0.0, Culture::Invariant()), "0");
}

TEST(NumberFormatTest, FormatIntegerPadsToTheMinimumDigits)
{
    // The minus sign is not counted among the minimum digits, so -5 with two digits gives -05. A
    // longer number is never cut.
    EXPECT_EQ(NumberFormat::FormatInteger(5, 4), "0005");
    EXPECT_EQ(NumberFormat::FormatInteger(-5, 2), "-05");
    EXPECT_EQ(NumberFormat::FormatInteger(12345, 2), "12345");
}

TEST(RoundingTest, RoundsHalvesToEvenBelowTheLimit)
{
    // 2.5 and 3.5 both go to the even neighbour, 2 and 4. Rounding can also reach a limit that the
    // input was below: 359.999996 at five decimals is exactly 360.
    EXPECT_EQ(Rounding::Round(2.5, 0), 2.0);
    EXPECT_EQ(Rounding::Round(3.5, 0), 4.0);
    EXPECT_EQ(Rounding::Round(0.125, 2), 0.12);
    EXPECT_EQ(Rounding::Round(359.999996, 5), 360.0);
    EXPECT_EQ(Rounding::Round(1.23456789e16, 5), 1.23456789e16);  // left alone from 1e16 on
    EXPECT_THROW(Rounding::Round(1.0, 16), ArgumentOutOfRangeError);
}

TEST(RoundingTest, ToInt32SaturatesAndMapsNaNToZero)
{
    // This is one above the largest 32-bit integer, so it is held at that maximum. Values within
    // the range lose their fraction toward zero: -2.9 gives -2, not -3.
    EXPECT_EQ(Rounding::ToInt32Saturating(2147483648.0), 2147483647);
    // The minimum is written as a subtraction because 2147483648 does not fit an int literal.
    EXPECT_EQ(Rounding::ToInt32Saturating(-1e20), -2147483647 - 1);
    EXPECT_EQ(Rounding::ToInt32Saturating(std::nan("")), 0);
    EXPECT_EQ(Rounding::ToInt32Saturating(-2.9), -2);
}

}  // namespace
}  // namespace orbalt
