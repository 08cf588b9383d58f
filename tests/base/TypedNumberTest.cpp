#include <cmath>
#include <optional>

#include <gtest/gtest.h>

#include "ParamNames.h"
#include "TestSupport.h"
#include "base/TypedNumber.h"

namespace orbalt {
namespace {

struct TypedCase {
    const char* text;
    std::optional<double> value;
    TypedNumber::Problem why = TypedNumber::Problem::None;
};

using P = TypedNumber::Problem;

// Every culture reads the same text as the same number.
class TypedNumberTest : public testing::TestWithParam<TypedCase> {};

TEST_P(TypedNumberTest, ReadsTheSameInEveryCulture)
{
    const TypedCase& c = GetParam();
    Culture minusSign = test::DecimalCommaCulture();
    minusSign.NegativeSign = "\xE2\x88\x92";
    for (const Culture& culture : {Culture::Invariant(), test::DecimalCommaCulture(), minusSign}) {
        const TypedNumber::Reading reading = TypedNumber::Read(c.text, culture);
        EXPECT_EQ(reading.Value, c.value) << culture.Name;
        EXPECT_EQ(reading.Why, c.why) << culture.Name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, TypedNumberTest,
    testing::Values(TypedCase{"90.5", 90.5}, TypedCase{"90,5", 90.5}, TypedCase{" 1,5 ", 1.5},
                    TypedCase{"-12,25", -12.25}, TypedCase{"+7", 7.0}, TypedCase{",5", 0.5}, TypedCase{"5.", 5.0},
                    TypedCase{"1e2", 100.0}, TypedCase{"1E-05", 0.00001}, TypedCase{"1e300", 1e300},
                    TypedCase{"2,5e+3", 2500.0}, TypedCase{"1e-400", 0.0}, TypedCase{"1.000", 1.0}),
    test::NamedBy<TypedCase>([](const TypedCase& c) { return std::string(c.text); }));

INSTANTIATE_TEST_SUITE_P(
    Refusals, TypedNumberTest,
    testing::Values(TypedCase{"", std::nullopt, P::Empty}, TypedCase{"  ", std::nullopt, P::Empty},
                    TypedCase{"1.000,5", std::nullopt, P::GroupSeparators},
                    TypedCase{"1,234.5", std::nullopt, P::GroupSeparators},
                    TypedCase{"1.2.3", std::nullopt, P::GroupSeparators},
                    TypedCase{"abc", std::nullopt, P::NotANumber}, TypedCase{"1x5", std::nullopt, P::NotANumber},
                    TypedCase{"12-5", std::nullopt, P::NotANumber}, TypedCase{"1e", std::nullopt, P::NotANumber},
                    TypedCase{"e5", std::nullopt, P::NotANumber}, TypedCase{"-", std::nullopt, P::NotANumber},
                    TypedCase{".", std::nullopt, P::NotANumber}, TypedCase{"1 000", std::nullopt, P::NotANumber},
                    TypedCase{"1e400", std::nullopt, P::TooLarge}),
    test::NamedBy<TypedCase>([](const TypedCase& c) { return "Refuses_" + std::string(*c.text ? c.text : "Empty"); }));

TEST(TypedNumberMinusTest, TheCulturesOwnMinusSignIsRead)
{
    Culture culture = test::DecimalCommaCulture();
    culture.NegativeSign = "\xE2\x88\x92";
    EXPECT_EQ(TypedNumber::Parse("\xE2\x88\x92" "2,5", culture), -2.5);
    EXPECT_EQ(TypedNumber::Parse("\xE2\x88\x92" "2,5", Culture::Invariant()), std::nullopt);
}

struct PartialCase {
    const char* text;
    bool partial;
};

class TypedNumberPartialTest : public testing::TestWithParam<PartialCase> {};

TEST_P(TypedNumberPartialTest, TellsWhatTypingCanStillMakeANumber)
{
    EXPECT_EQ(TypedNumber::IsPartial(GetParam().text, Culture::Invariant()), GetParam().partial);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TypedNumberPartialTest,
    testing::Values(PartialCase{"", true}, PartialCase{"-", true}, PartialCase{"1.", true}, PartialCase{",5", true},
                    PartialCase{"1e", true}, PartialCase{"1e-", true}, PartialCase{"12,5e+", true},
                    PartialCase{"e", false}, PartialCase{"1a", false}, PartialCase{"1.0,", false},
                    PartialCase{"1e2.", false}, PartialCase{"--1", false}),
    test::NamedBy<PartialCase>([](const PartialCase& c) { return std::string(*c.text ? c.text : "Empty"); }));

TEST(TypedNumberFormatTest, WritesTheCulturesOwnFormThatReadsBack)
{
    EXPECT_EQ(TypedNumber::Format(90.5, test::DecimalCommaCulture()), "90,5");
    EXPECT_EQ(TypedNumber::Format(90.5, Culture::Invariant()), "90.5");
    for (double value : {90.5, -0.125, 1e-5, 1e300, 359.99})
        for (const Culture& culture : {Culture::Invariant(), test::DecimalCommaCulture()})
            EXPECT_EQ(TypedNumber::Parse(TypedNumber::Format(value, culture), culture), value) << value;
}

}  // namespace
}  // namespace orbalt
