/*
 * Pins down the text JsonNumber::FormatDouble gives for a double. A table fixes exact spellings,
 * above all where plain digits give way to an exponent. Random values are then written and read
 * back with the standard library, independently of JsonReader, and values that are not finite must
 * end in a JsonError.
 */
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <random>

#include <gtest/gtest.h>

#include "base/Json/JsonError.h"
#include "base/Json/JsonNumber.h"

namespace orbalt {
namespace {

struct SpellingCase {
    const char* name;
    double value;
    const char* text;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SpellingCase.
void PrintTo(const SpellingCase& c, std::ostream* os) { *os << c.name; }

class JsonNumberSpelling : public testing::TestWithParam<SpellingCase> {};

// The spellings the documents of the program family carry (shortest round trip, exponent
// with sign and at least two digits, plain digits up to 15 integer places).
TEST_P(JsonNumberSpelling, IsWrittenAsTheDocumentsSpellIt)
{
    EXPECT_EQ(JsonNumber::FormatDouble(GetParam().value), GetParam().text);
}

// The limits sit between neighbours: 0.0001 stays plain and 1e-5 does not, 1e14 stays plain and
// 1e15 does not. Longer whole numbers stay plain if their digits fill all places:
// 12345678901234567 is stored as ...568, 17 digits for 17 places, while the 18-place value has
// only 17 digits and takes an exponent.
INSTANTIATE_TEST_SUITE_P(
    Table, JsonNumberSpelling,
    testing::Values(SpellingCase{"Integral", 3.0, "3"}, SpellingCase{"Half", 2.5, "2.5"},
                    SpellingCase{"Negative", -60.0, "-60"}, SpellingCase{"Zero", 0.0, "0"},
                    SpellingCase{"NegativeZero", -0.0, "-0"}, SpellingCase{"OneTenth", 0.1, "0.1"},
                    SpellingCase{"Third", 1.0 / 3.0, "0.3333333333333333"},
                    SpellingCase{"Pi", 3.141592653589793, "3.141592653589793"},
                    SpellingCase{"TenThousandth", 0.0001, "0.0001"}, SpellingCase{"SmallExponent", 1e-5, "1E-05"},
                    SpellingCase{"SmallWithDigits", 1.5e-7, "1.5E-07"},
                    SpellingCase{"FifteenPlaces", 123456789012345.0, "123456789012345"},
                    SpellingCase{"OneE14", 1e14, "100000000000000"}, SpellingCase{"OneE15", 1e15, "1E+15"},
                    SpellingCase{"SeventeenDigits", 12345678901234567.0, "12345678901234568"},
                    SpellingCase{"EighteenPlaces", 123456789012345678.0, "1.2345678901234568E+17"},
                    SpellingCase{"Large", 1e300, "1E+300"},
                    SpellingCase{"Max", std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
                    SpellingCase{"Denormal", std::numeric_limits<double>::denorm_min(), "5E-324"},
                    SpellingCase{"Degrees", 359.99999, "359.99999"}, SpellingCase{"Orb", 0.25, "0.25"}),
    [](const testing::TestParamInfo<SpellingCase>& info) { return std::string(info.param.name); });

TEST(JsonNumber, EveryWrittenDoubleReadsBackToTheSameBits)
{
    // The fixed seed repeats the same sequence on each run, so a failure can be reproduced.
    std::mt19937_64 random(20240501);
    for (int i = 0; i < 200000; ++i) {
        double value = std::bit_cast<double>(random());
        // An exponent field of all ones means infinity or NaN, about one pattern in 2048.
        if (!std::isfinite(value))
            continue;
        std::string text = JsonNumber::FormatDouble(value);
        double back = 0.0;
        auto result = std::from_chars(text.data(), text.data() + text.size(), back);
        ASSERT_EQ(result.ec, std::errc{}) << text;
        // Without this, a text of which only the front is a number would pass.
        ASSERT_EQ(result.ptr, text.data() + text.size()) << text;
        // Bits are compared because == would take -0.0 for 0.0.
        ASSERT_EQ(std::bit_cast<std::uint64_t>(back), std::bit_cast<std::uint64_t>(value)) << text;
    }
}

TEST(JsonNumber, RefusesValuesThatAreNotFinite)
{
    EXPECT_THROW(JsonNumber::FormatDouble(std::numeric_limits<double>::quiet_NaN()), JsonError);
    EXPECT_THROW(JsonNumber::FormatDouble(std::numeric_limits<double>::infinity()), JsonError);
    EXPECT_THROW(JsonNumber::FormatDouble(-std::numeric_limits<double>::infinity()), JsonError);
}

}  // namespace
}  // namespace orbalt
