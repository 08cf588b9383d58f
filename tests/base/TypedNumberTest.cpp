/*
 * Checks how a number typed by a user is read, refused with a reason, judged while still
 * incomplete, and written back. Comma and point both serve as the decimal separator in every
 * culture, unless the text has the form of that culture's thousands group; such a text is refused,
 * with replacements offered, because it could mean two numbers. The suites go from
 * culture-independent texts to group forms, then to surrounding spaces, partial input and the
 * round trip through Format and Parse.
 */
#include <cmath>
#include <optional>
#include <ostream>

#include <gtest/gtest.h>

#include "ParamNames.h"
#include "TestSupport.h"
#include "base/TypedNumber.h"

namespace orbalt {
namespace {

// An accepted text leaves the reason at None; a refused one has no value and names its reason.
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
    // The cases still type a plain hyphen, which must be read even where the culture's own minus
    // is another sign.
    minusSign.NegativeSign = "\xE2\x88\x92";
    for (const Culture& culture : {Culture::Invariant(), test::DecimalCommaCulture(), minusSign}) {
        const TypedNumber::Reading reading = TypedNumber::Read(c.text, culture);
        // The values are compared exactly, and an empty optional equals only another empty one.
        EXPECT_EQ(reading.Value, c.value) << culture.Name;
        EXPECT_EQ(reading.Why, c.why) << culture.Name;
    }
}

// None of these texts looks like a thousands group in the cultures tried, which is why one result
// fits them all. "0.500" has three digits after the point, but a group cannot start with a zero.
// "1e-400" is too small for a double and is accepted as 0, whereas "1e400" is refused below.
INSTANTIATE_TEST_SUITE_P(
    Numbers, TypedNumberTest,
    testing::Values(TypedCase{"90.5", 90.5}, TypedCase{"90,5", 90.5}, TypedCase{" 1,5 ", 1.5},
                    TypedCase{"-12,25", -12.25}, TypedCase{"+7", 7.0}, TypedCase{",5", 0.5}, TypedCase{"5.", 5.0},
                    TypedCase{"1e2", 100.0}, TypedCase{"1E-05", 0.00001}, TypedCase{"1e300", 1e300},
                    TypedCase{"2,5e+3", 2500.0}, TypedCase{"1e-400", 0.0}, TypedCase{"0.500", 0.5},
                    TypedCase{"12,50", 12.5}),
    test::NamedBy<TypedCase>([](const TypedCase& c) { return std::string(c.text); }));

// Texts with several separators that fit no proper grouping, such as "12.34,5" and "1.2.3", get a
// reason of their own. "1 000" is simply no number here, because these cultures do not group with
// a space; in the French cases further down a space does group.
INSTANTIATE_TEST_SUITE_P(
    Refusals, TypedNumberTest,
    testing::Values(TypedCase{"", std::nullopt, P::Empty}, TypedCase{"  ", std::nullopt, P::Empty},
                    TypedCase{"12.34,5", std::nullopt, P::GroupSeparators},
                    TypedCase{"12,34.5", std::nullopt, P::GroupSeparators},
                    TypedCase{"1.2.3", std::nullopt, P::GroupSeparators},
                    TypedCase{"abc", std::nullopt, P::NotANumber}, TypedCase{"1x5", std::nullopt, P::NotANumber},
                    TypedCase{"12-5", std::nullopt, P::NotANumber}, TypedCase{"1e", std::nullopt, P::NotANumber},
                    TypedCase{"e5", std::nullopt, P::NotANumber}, TypedCase{"-", std::nullopt, P::NotANumber},
                    TypedCase{".", std::nullopt, P::NotANumber}, TypedCase{"1 000", std::nullopt, P::NotANumber},
                    TypedCase{"1e400", std::nullopt, P::TooLarge}),
    test::NamedBy<TypedCase>([](const TypedCase& c) { return "Refuses_" + std::string(*c.text ? c.text : "Empty"); }));

// The separators of four cultures as the system gives them; French groups with a narrow
// no-break space.
Culture Separators(const char* name, const char* decimal, const char* group)
{
    // Only the name and the two separators are set; the other members keep the defaults of
    // Culture.
    Culture culture;
    culture.Name = name;
    culture.DecimalSeparator = decimal;
    culture.GroupSeparator = group;
    return culture;
}

// The group cases hold pointers to these cultures, so they live at namespace scope and outlast the
// tests.
const Culture English = Separators("en-US", ".", ",");
const Culture German = Separators("de-DE", ",", ".");
const Culture French = Separators("fr-FR", ",", "\xE2\x80\xAF");
// Has the same separators as English and must therefore give the same readings.
const Culture Japanese = Separators("ja-JP", ".", ",");

struct GroupCase {
    const char* name;
    // Points to a culture that the case does not own.
    const Culture* culture;
    const char* text;
    std::optional<double> value;
    // For a refused thousands group: the two ways to type it the reason offers.
    const char* ungrouped = "";
    // Stays empty where the text has no single decimal reading: "1,234,567" has two separators,
    // and "1,234.5" already has a decimal part.
    const char* asDecimal = "";
};

void PrintTo(const GroupCase& c, std::ostream* os) { *os << c.name; }

class TypedNumberGroupTest : public testing::TestWithParam<GroupCase> {};

// A text in the form the culture writes a thousands group is refused, with the digits to type
// instead; one that no culture of the same separators would write as a group is a decimal.
TEST_P(TypedNumberGroupTest, RefusesTheCulturesThousandsFormAndReadsEveryOtherDecimal)
{
    const GroupCase& c = GetParam();
    const TypedNumber::Reading reading = TypedNumber::Read(c.text, *c.culture);
    EXPECT_EQ(reading.Value, c.value);
    // A case with a value is one that must be accepted, so the offered texts are looked at only
    // for refusals.
    if (c.value) {
        EXPECT_EQ(reading.Why, P::None);
        return;
    }
    EXPECT_EQ(reading.Why, P::ThousandsGroup);
    EXPECT_EQ(reading.Ungrouped, c.ungrouped);
    // The offer uses the culture's own decimal separator: the German "1.000" is offered as "1000"
    // or "1,000".
    EXPECT_EQ(reading.AsDecimal, c.asDecimal);
    // Both offered texts read, in the same culture, as the numbers they stand for.
    EXPECT_EQ(TypedNumber::Read(reading.Ungrouped, *c.culture).Why, P::None) << reading.Ungrouped;
    // An empty offer is skipped, since reading an empty text gives the reason Empty and not None.
    if (!reading.AsDecimal.empty()) {
        EXPECT_EQ(TypedNumber::Read(reading.AsDecimal, *c.culture).Why, P::None) << reading.AsDecimal;
    }
}

// A group form has one to three leading digits, the first not zero, and then exactly three digits
// after each group separator. So English refuses "5,280" but reads "5,28", "5,2805", "0,500" and
// "1234,567" as decimals. The same text can change sides with the culture: "1.000" is 1 in English
// and refused in German. French also takes a plain or a no-break space for its narrow one. An
// exponent is kept in both offers, as "1000e3" and "1.000e3".
INSTANTIATE_TEST_SUITE_P(
    Cultures, TypedNumberGroupTest,
    testing::Values(
        GroupCase{"English_FiveThousand", &English, "5,280", std::nullopt, "5280", "5.280"},
        GroupCase{"English_Million", &English, "1,234,567", std::nullopt, "1234567"},
        GroupCase{"English_Negative", &English, "-1,000", std::nullopt, "-1000", "-1.000"},
        GroupCase{"English_GroupsAndDecimals", &English, "1,234.5", std::nullopt, "1234.5"},
        GroupCase{"English_GroupsAndExponent", &English, "1,000e3", std::nullopt, "1000e3", "1.000e3"},
        GroupCase{"English_TwoDigitsAfterComma", &English, "5,28", 5.28},
        GroupCase{"English_FourDigitsAfterComma", &English, "5,2805", 5.2805},
        GroupCase{"English_LeadingZero", &English, "0,500", 0.5},
        GroupCase{"English_FourDigitsBeforeComma", &English, "1234,567", 1234.567},
        GroupCase{"English_PointBeforeThreeDigits", &English, "1.000", 1.0},
        GroupCase{"German_Thousand", &German, "1.000", std::nullopt, "1000", "1,000"},
        GroupCase{"German_Million", &German, "1.234.567", std::nullopt, "1234567"},
        GroupCase{"German_GroupsAndDecimals", &German, "1.000,5", std::nullopt, "1000,5"},
        GroupCase{"German_CommaBeforeThreeDigits", &German, "5,280", 5.28},
        GroupCase{"German_OnePointDecimal", &German, "1.5", 1.5},
        GroupCase{"German_LeadingZero", &German, "0.500", 0.5},
        GroupCase{"French_NarrowSpace", &French, "5\xE2\x80\xAF" "280", std::nullopt, "5280", "5,280"},
        GroupCase{"French_Space", &French, "5 280", std::nullopt, "5280", "5,280"},
        GroupCase{"French_NoBreakSpace", &French, "12\xC2\xA0" "345,5", std::nullopt, "12345,5"},
        GroupCase{"French_CommaBeforeThreeDigits", &French, "5,280", 5.28},
        GroupCase{"French_PointBeforeThreeDigits", &French, "5.280", 5.28},
        GroupCase{"Japanese_FiveThousand", &Japanese, "5,280", std::nullopt, "5280", "5.280"},
        GroupCase{"Japanese_Decimal", &Japanese, "5.280", 5.28},
        GroupCase{"Invariant_FiveThousand", &Culture::Invariant(), "5,280", std::nullopt, "5280", "5.280"}),
    [](const testing::TestParamInfo<GroupCase>& info) { return std::string(info.param.name); });

TEST(TypedNumberMinusTest, TheCulturesOwnMinusSignIsRead)
{
    Culture culture = test::DecimalCommaCulture();
    culture.NegativeSign = "\xE2\x88\x92";
    // The literal is in two parts because a hex escape takes in every hex digit that follows, and
    // the 2 would become part of it.
    EXPECT_EQ(TypedNumber::Parse("\xE2\x88\x92" "2,5", culture), -2.5);
    // A culture with another minus does not know this sign, so the text is no number there.
    EXPECT_EQ(TypedNumber::Parse("\xE2\x88\x92" "2,5", Culture::Invariant()), std::nullopt);
}

struct SpaceCase {
    const char* name;
    // The bytes of one character in UTF-8, from one to three of them, so trimming has to work on
    // whole sequences.
    const char* space;
};

class TypedNumberSpaceTest : public testing::TestWithParam<SpaceCase> {};

// Every space a culture or a copy puts around a number is trimmed as a plain one is: a French
// "4,5" pasted with the no-break space of a formatted text around it was no number. Inside the
// number, a space is still no part of it.
TEST_P(TypedNumberSpaceTest, ASpaceAroundTheNumberIsTrimmed)
{
    const std::string space = GetParam().space;
    const Culture french = Separators("fr-FR", ",", "\xE2\x80\xAF");
    // The space stands before, after, doubled and mixed with a plain one, and behind a tab with a
    // minus following it.
    for (const std::string& text : {space + "4,5", "4,5" + space, space + space + "4,5" + space + " ",
                                    "\t" + space + "-4,5"}) {
        // Only the last text has a hyphen, and none of the tried spaces contains that byte, so
        // finding it tells the expected sign.
        const double expected = text.find('-') == std::string::npos ? 4.5 : -4.5;
        // One digit after the comma is no thousands group, so "4,5" is the same number in all
        // three cultures.
        for (const Culture* culture : {&french, &English, &Culture::Invariant()}) {
            const TypedNumber::Reading reading = TypedNumber::Read(text, *culture);
            EXPECT_EQ(reading.Value, expected) << culture->Name << " [" << text << "]";
            EXPECT_EQ(reading.Why, P::None) << culture->Name << " [" << text << "]";
            // The check made while typing has to agree with Read, or a pasted text that reads well
            // would be turned away.
            EXPECT_TRUE(TypedNumber::IsPartial(text, *culture)) << culture->Name << " [" << text << "]";
        }
        // Trimming takes off only the outer spaces and leaves the sign and the comma as typed.
        EXPECT_EQ(TypedNumber::Trim(text), text.find('-') == std::string::npos ? "4,5" : "-4,5");
    }
    // A text made of spaces alone counts as empty, not as a wrong number.
    EXPECT_EQ(TypedNumber::Read(space, french).Why, P::Empty);
    EXPECT_EQ(TypedNumber::Read("4" + space + "5", Culture::Invariant()).Why, P::NotANumber);
}

// The list goes beyond visible blanks: marks of no width, direction marks and control characters
// are trimmed in the same way.
INSTANTIATE_TEST_SUITE_P(
    Spaces, TypedNumberSpaceTest,
    testing::Values(SpaceCase{"NoBreakSpace", "\xC2\xA0"}, SpaceCase{"NarrowNoBreakSpace", "\xE2\x80\xAF"},
                    SpaceCase{"FigureSpace", "\xE2\x80\x87"}, SpaceCase{"ThinSpace", "\xE2\x80\x89"},
                    SpaceCase{"HairSpace", "\xE2\x80\x8A"}, SpaceCase{"EnQuad", "\xE2\x80\x80"},
                    SpaceCase{"EmSpace", "\xE2\x80\x83"}, SpaceCase{"MediumMathematicalSpace", "\xE2\x81\x9F"},
                    SpaceCase{"IdeographicSpace", "\xE3\x80\x80"}, SpaceCase{"OghamSpaceMark", "\xE1\x9A\x80"},
                    SpaceCase{"ZeroWidthSpace", "\xE2\x80\x8B"}, SpaceCase{"WordJoiner", "\xE2\x81\xA0"},
                    SpaceCase{"ByteOrderMark", "\xEF\xBB\xBF"}, SpaceCase{"LeftToRightMark", "\xE2\x80\x8E"},
                    SpaceCase{"RightToLeftMark", "\xE2\x80\x8F"}, SpaceCase{"ArabicLetterMark", "\xD8\x9C"},
                    SpaceCase{"FirstStrongIsolate", "\xE2\x81\xA8"}, SpaceCase{"PopDirectionalIsolate", "\xE2\x81\xA9"},
                    SpaceCase{"LineSeparator", "\xE2\x80\xA8"}, SpaceCase{"NextLine", "\xC2\x85"},
                    SpaceCase{"Tab", "\t"}, SpaceCase{"VerticalTab", "\v"}, SpaceCase{"FormFeed", "\f"},
                    SpaceCase{"LineFeed", "\n"}, SpaceCase{"CarriageReturn", "\r"}),
    [](const testing::TestParamInfo<SpaceCase>& info) { return std::string(info.param.name); });

// The typeset spaces that group figures (the figure space and the thin space) are read as a
// culture's space group: "5 280" so is refused with the two ways to type it.
TEST(TypedNumberSpaceGroupTest, AFigureOrThinSpaceGroupsAsTheCulturesSpaceDoes)
{
    const Culture french = Separators("fr-FR", ",", "\xE2\x80\xAF");
    for (const char* space : {"\xE2\x80\x87", "\xE2\x80\x89"}) {
        // Neither space is the one set in the French culture, yet the text is refused as if it
        // were, and the offers contain plain digits and the decimal comma only.
        const TypedNumber::Reading reading = TypedNumber::Read(std::string("5") + space + "280", french);
        EXPECT_EQ(reading.Why, P::ThousandsGroup);
        EXPECT_EQ(reading.Ungrouped, "5280");
        EXPECT_EQ(reading.AsDecimal, "5,280");
    }
}

struct PartialCase {
    const char* text;
    // True if adding characters at the end can still lead to a number, even where Read would
    // refuse the text as it stands.
    bool partial;
};

class TypedNumberPartialTest : public testing::TestWithParam<PartialCase> {};

TEST_P(TypedNumberPartialTest, TellsWhatTypingCanStillMakeANumber)
{
    EXPECT_EQ(TypedNumber::IsPartial(GetParam().text, Culture::Invariant()), GetParam().partial);
}

// "-" and "1e" are accepted here although Read calls them no number, since a digit completes them.
// The refused texts cannot be saved by typing on: "1.0," has a second separator, "1e2." puts a
// fraction into the exponent, and "--1" has two signs.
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
    // The comparison is exact, so Format must write enough digits to give back the same double,
    // and Parse must accept the exponents that 1e-5 and 1e300 may bring.
    for (double value : {90.5, -0.125, 1e-5, 1e300, 359.99})
        for (const Culture& culture : {Culture::Invariant(), test::DecimalCommaCulture()})
            EXPECT_EQ(TypedNumber::Parse(TypedNumber::Format(value, culture), culture), value) << value;
}

}  // namespace
}  // namespace orbalt
