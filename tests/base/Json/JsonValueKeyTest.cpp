// Two stored texts that hold the same values have one key, however a program spelled their
// numbers; texts that differ in a value, or in a string, never do.

#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "base/Json/JsonValueKey.h"

namespace orbalt {
namespace {

// Holds two JSON texts and whether their keys must be equal. Rows with false matter as much as
// those with true, since a key that merged too much would pass all the others.
struct KeyCase {
    const char* Name;
    const char* Left;
    const char* Right;
    bool Same;
};

void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.Name; }

class JsonValueKeyTest : public testing::TestWithParam<KeyCase> {};

TEST_P(JsonValueKeyTest, IsOneForTheSameValues)
{
    const KeyCase& c = GetParam();
    // On failure both keys are printed, which shows where the spellings parted.
    EXPECT_EQ(JsonValueKey::Of(c.Left) == JsonValueKey::Of(c.Right), c.Same)
        << JsonValueKey::Of(c.Left) << " / " << JsonValueKey::Of(c.Right);
}

// 9007199254740993 is 2^53 + 1, which a double cannot hold; a key made through double would merge
// it with its neighbour. 0.1 and 0.10000000000000002 are adjacent doubles. Digits inside strings
// stay as they are, also after an escaped quote, which does not end the string.
INSTANTIATE_TEST_SUITE_P(
    Spellings, JsonValueKeyTest,
    testing::Values(KeyCase{"MinusZero", R"({"Latitude":-0})", R"({"Latitude":0})", true},
                    KeyCase{"MinusZeroWithAFraction", R"({"Latitude":-0.0})", R"({"Latitude":0})", true},
                    KeyCase{"ZeroWithAnExponent", R"([0e5,-0E-3])", R"([0,0])", true},
                    KeyCase{"Exponent", R"([1e1])", R"([10])", true},
                    KeyCase{"Fraction", R"([90.0])", R"([90])", true},
                    KeyCase{"ExponentWithItsSign", R"([1.5E+300,1E-05])", R"([15e299,0.00001])", true},
                    KeyCase{"Whitespace", "{\r\n  \"AspectOrb\": 4\r\n}", R"({"AspectOrb":4})", true},
                    KeyCase{"AnotherValue", R"([0.1])", R"([0.10000000000000002])", false},
                    KeyCase{"NegativeValue", R"([-1])", R"([1])", false},
                    KeyCase{"LargeIntegers", R"([9007199254740993])", R"([9007199254740992])", false},
                    KeyCase{"NumbersInAString", R"(["-0.0 and 1e1"])", R"(["0 and 10"])", false},
                    KeyCase{"EscapedQuoteInAString", R"(["a\"-0"])", R"(["a\"0"])", false}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace orbalt
