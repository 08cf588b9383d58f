#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "base/Culture.h"
#include "controls/Logic/DoubleValueConverter.h"
#include "controls/Logic/NumericText.h"
#include "TestSupport.h"

namespace orbalt {
namespace {

struct ParseCase {
    const char* Name;
    const char* Text;
    std::optional<double> Expected;
};

void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.Name; }

class NumericParseTest : public testing::TestWithParam<ParseCase> {};

TEST_P(NumericParseTest, ReadsTheInvariantForm)
{
    const ParseCase& c = GetParam();
    EXPECT_EQ(NumericText::Parse(QString::fromUtf8(c.Text)), c.Expected);
}

const ParseCase Parses[] = {
    {"Decimal", "1.5", 1.5},
    {"Negative", "-12.25", -12.25},
    {"LeadingPlus", "+3", 3.0},
    {"SpacesAround", "  7 ", 7.0},
    {"TrailingPoint", "1.", 1.0},
    {"LeadingPoint", ".5", 0.5},
    {"Exponent", "1E-05", 0.00001},
    {"GroupSeparatorRefused", "2,5", std::nullopt},
    {"GroupedThousandsRefused", "1.000,5", std::nullopt},
    {"CommaThousandsRefused", "1,000", std::nullopt},
    {"Empty", "", std::nullopt},
    {"MinusAlone", "-", std::nullopt},
    {"Letters", "abc", std::nullopt},
    {"TwoPoints", "1.2.3", std::nullopt},
    {"Infinity", "Infinity", std::nullopt},
    {"NotANumber", "NaN", std::nullopt},
    {"Overflow", "1e999", std::nullopt},
    {"TrailingSign", "5-", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Parses, NumericParseTest, testing::ValuesIn(Parses),
                         [](const testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.Name); });

struct KeyCase {
    const char* Name;
    NumericText::KeyClass Key;
    const char* Text;
    int Caret;
    int SelectionStart;
    int SelectionEnd;
    bool Accepted;
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.Name; }

class NumericKeyTest : public testing::TestWithParam<KeyCase> {};

TEST_P(NumericKeyTest, FiltersKeys)
{
    const KeyCase& c = GetParam();
    EXPECT_EQ(NumericText::AcceptsKey(c.Key, QString::fromUtf8(c.Text), c.Caret, c.SelectionStart, c.SelectionEnd),
              c.Accepted);
}

using K = NumericText::KeyClass;
const KeyCase Keys[] = {
    {"MinusAtStart", K::Minus, "12.5", 0, 0, 0, true},
    {"MinusInside", K::Minus, "12.5", 2, 2, 2, false},
    {"SecondMinus", K::Minus, "-12.5", 0, 0, 0, false},
    {"DigitBeforeMinus", K::Digit, "-12.5", 0, 0, 0, false},
    {"PointBeforeMinus", K::DecimalPoint, "-12.5", 0, 0, 0, false},
    {"DigitReplacingAll", K::Digit, "-12.5", 5, 0, 5, true},
    {"DigitAfterMinus", K::Digit, "-12.5", 1, 1, 1, true},
    {"MinusReplacingMinus", K::Minus, "-12.5", 1, 0, 1, true},
    {"SecondPoint", K::DecimalPoint, "1.5", 3, 3, 3, false},
    {"PointReplacingPoint", K::DecimalPoint, "1.5", 2, 1, 2, true},
    {"FirstPoint", K::DecimalPoint, "15", 1, 1, 1, true},
    {"Letter", K::Other, "15", 2, 2, 2, false},
    {"DigitInEmpty", K::Digit, "", 0, 0, 0, true},
};

INSTANTIATE_TEST_SUITE_P(Keys, NumericKeyTest, testing::ValuesIn(Keys),
                         [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.Name); });

TEST(NumericText, WritesTheShortestInvariantText)
{
    CultureScope german(test::DecimalCommaCulture());
    EXPECT_EQ(NumericText::Format(0.00001).toStdString(), "1E-05");
    EXPECT_EQ(NumericText::Format(1.5).toStdString(), "1.5");
    EXPECT_EQ(NumericText::Format(-12.25).toStdString(), "-12.25");
    EXPECT_EQ(NumericText::Format(0.1 + 0.2).toStdString(), "0.30000000000000004");
    EXPECT_EQ(NumericText::Format(std::nullopt).toStdString(), "");
    EXPECT_EQ(NumericText::Parse(QStringLiteral("1.5")), 1.5);
}

TEST(NumericText, PartialNumbers)
{
    for (const char* text : {"", "-", "1.", "-.5", "1e", "1e-", "12"})
        EXPECT_TRUE(NumericText::IsPartialNumber(QString::fromUtf8(text))) << text;
    for (const char* text : {"2,5", "a", "1.2.3", "--1"})
        EXPECT_FALSE(NumericText::IsPartialNumber(QString::fromUtf8(text))) << text;
}

TEST(DoubleValueConverter, ConvertsBothWays)
{
    EXPECT_EQ(DoubleValueConverter::Convert(QVariant(0.00001)).toStdString(), "1E-05");
    EXPECT_EQ(DoubleValueConverter::Convert(QVariant()).toStdString(), "");
    EXPECT_EQ(DoubleValueConverter::Convert(QVariant(QStringLiteral("1.5"))).toStdString(), "");
    EXPECT_EQ(DoubleValueConverter::ConvertBack(QVariant(QStringLiteral(" 1.5 "))).toDouble(), 1.5);
    EXPECT_FALSE(DoubleValueConverter::ConvertBack(QVariant(QStringLiteral("2,5"))).isValid());
    EXPECT_FALSE(DoubleValueConverter::ConvertBack(QVariant(3.0)).isValid());
}

}  // namespace
}  // namespace orbalt
