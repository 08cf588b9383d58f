/*
 * Checks the conversion between typed text and numbers: Parse, Format, the test for unfinished
 * input, and ProblemOf, which words why a text was refused. An empty reason means there is nothing
 * to complain about, so several suites check Parse and ProblemOf on the same text. The culture is
 * ambient state: a scope object sets it for the rest of a test and restores it at the end, so it
 * has to exist before the calls it is meant for. The reasons are mostly compared as whole
 * sentences, so a change of wording has to be made in the tables too.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "base/Culture.h"
#include "controls/Logic/NumericText.h"
#include "ephemeris/PlaceRules.h"
#include "models/DegreeRules.h"
#include "models/OrbRules.h"
#include "services/ShownText.h"
#include "TestSupport.h"
#include "controls/LocaleScope.h"

namespace orbalt {
namespace {

struct ParseCase {
    const char* Name;
    const char* Text;
    // No value means that the text must be refused.
    std::optional<double> Expected;
};

void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.Name; }

class NumericParseTest : public testing::TestWithParam<ParseCase> {};

// The same text is the same number in every culture.
TEST_P(NumericParseTest, ReadsTheSameInEveryCulture)
{
    const ParseCase& c = GetParam();
    EXPECT_EQ(NumericText::Parse(QString::fromUtf8(c.Text)), c.Expected);
    // From here to the end of the test the thread has a culture with a decimal comma; the check
    // before it ran under the culture the thread had already.
    CultureScope german(test::DecimalCommaCulture());
    EXPECT_EQ(NumericText::Parse(QString::fromUtf8(c.Text)), c.Expected);
}

// A single mark, point or comma, is the decimal mark; two different marks are refused instead of
// guessed at. 1e300 still fits a double, while 1e999 does not and is refused rather than read as
// infinity. Texts such as "5,280", whose reading depends on the culture, are left to
// NumericCultureTest.
const ParseCase Parses[] = {
    {"Decimal", "1.5", 1.5},
    {"DecimalComma", "2,5", 2.5},
    {"Negative", "-12.25", -12.25},
    {"LeadingPlus", "+3", 3.0},
    {"SpacesAround", "  7 ", 7.0},
    {"TrailingPoint", "1.", 1.0},
    {"LeadingPoint", ".5", 0.5},
    {"Exponent", "1E-05", 0.00001},
    {"SmallExponent", "1e2", 100.0},
    {"LargeExponent", "1e300", 1e300},
    {"GroupedThousandsRefused", "1.000,5", std::nullopt},
    {"CommaThousandsRefused", "1,000.5", std::nullopt},
    {"Empty", "", std::nullopt},
    {"MinusAlone", "-", std::nullopt},
    {"Letters", "abc", std::nullopt},
    {"LetterInside", "1x5", std::nullopt},
    {"TwoPoints", "1.2.3", std::nullopt},
    {"Infinity", "Infinity", std::nullopt},
    {"NotANumber", "NaN", std::nullopt},
    {"Overflow", "1e999", std::nullopt},
    {"TrailingSign", "5-", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Parses, NumericParseTest, testing::ValuesIn(Parses),
                         [](const testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.Name); });

TEST(NumericText, WritesTheShortestTextInTheCulturesForm)
{
    EXPECT_EQ(NumericText::Format(1.5).toStdString(), "1.5");
    EXPECT_EQ(NumericText::Format(0.00001).toStdString(), "1E-05");
    // The shortest text that reads back as the same double. The sum is not exactly 0.3, so all 17
    // digits are needed.
    EXPECT_EQ(NumericText::Format(0.1 + 0.2).toStdString(), "0.30000000000000004");
    // No value is written as empty text, not as 0.
    EXPECT_EQ(NumericText::Format(std::nullopt).toStdString(), "");
    CultureScope german(test::DecimalCommaCulture());
    EXPECT_EQ(NumericText::Format(1.5).toStdString(), "1,5");
    EXPECT_EQ(NumericText::Format(-12.25).toStdString(), "-12,25");
    EXPECT_EQ(NumericText::Format(1.5e-5).toStdString(), "1,5E-05");
}

TEST(NumericText, PartialNumbers)
{
    // Texts that are a number already or can become one with further typing: "1e-" lacks only its
    // digits. Empty text counts, so a box can be cleared.
    for (const char* text : {"", "-", "1.", "-.5", ",5", "1e", "1e-", "12"})
        EXPECT_TRUE(NumericText::IsPartialNumber(QString::fromUtf8(text))) << text;
    // No further typing mends these: a second mark, a letter, a second sign, or a mark in the
    // exponent.
    for (const char* text : {"1,2.", "a", "1.2.3", "--1", "1e2.5"})
        EXPECT_FALSE(NumericText::IsPartialNumber(QString::fromUtf8(text))) << text;
}

TEST(NumericText, SaysWhyATextIsNoNumberAndWhatIsExpected)
{
    EXPECT_EQ(NumericText::ProblemOf(QStringLiteral("12.5")), "");
    // Empty text has no problem although Parse gives no value for it, so an empty reason alone
    // does not prove that there is a number.
    EXPECT_EQ(NumericText::ProblemOf(QString()), "");
    EXPECT_TRUE(NumericText::ProblemOf(QStringLiteral("1x5")).contains(QStringLiteral("Type digits")));
    // The wording depends on the culture: here the text counts as misplaced group separators,
    // while under de_DE the same "1.000,5" is a proper thousands group and gets the thousands
    // wording.
    EXPECT_TRUE(NumericText::ProblemOf(QStringLiteral("1.000,5")).contains(QStringLiteral("Group separators")));
    CultureScope german(test::DecimalCommaCulture());
    // The example is in the culture's own form.
    EXPECT_TRUE(NumericText::ProblemOf(QStringLiteral("abc")).contains(QStringLiteral("12,5")));
}

struct CultureCase {
    const char* Name;
    const char* Locale;
    const char* Text;
    std::optional<double> Expected;
    // The whole reason of a refusal.
    const char* Reason = "";
};

void PrintTo(const CultureCase& c, std::ostream* os) { *os << c.Name; }

class NumericCultureTest : public testing::TestWithParam<CultureCase> {};

// Under the system's own cultures: a text in the form the culture writes a thousands group
// is refused with a reason that shows how to type it, never read as a decimal; a text that
// culture would not write as a group reads with either decimal point.
TEST_P(NumericCultureTest, RefusesTheCulturesThousandsGroupAndSaysHowToTypeIt)
{
    const CultureCase& c = GetParam();
    // A named object, so that the locale lasts to the end of the test; a temporary would restore
    // the old one at once.
    const test::LocaleScope culture(c.Locale);
    const QString text = QString::fromUtf8(c.Text);
    EXPECT_EQ(NumericText::Parse(text), c.Expected);
    // With one group and no decimals the reason offers both readings, as 5280 or 5.280 for
    // "5,280". With a second group or with decimals the text cannot be one decimal number, so only
    // the form without separators is offered.
    EXPECT_EQ(NumericText::ProblemOf(text).toStdString(), c.Reason);
}

// What decides is the culture's own separator followed by exactly three digits. In en_US "5,280"
// is refused but "5,28" is 5.28, and "1.000" is 1 because the point is no group separator there;
// de_DE has it the other way round. fr_FR groups with spaces, plain or narrow, so both "5,280" and
// "5.280" are decimals there. The C and ja_JP cases behave like en_US.
const CultureCase CultureCases[] = {
    {"English_FiveThousand", "en_US", "5,280", std::nullopt,
     "A thousands separator is not read: type 5280 without it, or 5.280 with a decimal point, not \"5,280\"."},
    {"English_Million", "en_US", "1,234,567", std::nullopt,
     "Thousands separators are not read: type 1234567 without them, not \"1,234,567\"."},
    {"English_CommaDecimal", "en_US", "5,28", 5.28},
    {"English_PointBeforeThreeDigits", "en_US", "1.000", 1.0},
    {"German_Thousand", "de_DE", "1.000", std::nullopt,
     "A thousands separator is not read: type 1000 without it, or 1,000 with a decimal comma, not \"1.000\"."},
    {"German_GroupsAndDecimals", "de_DE", "1.000,5", std::nullopt,
     "Thousands separators are not read: type 1000,5 without them, not \"1.000,5\"."},
    {"German_CommaBeforeThreeDigits", "de_DE", "5,280", 5.28},
    {"German_PointDecimal", "de_DE", "1.5", 1.5},
    {"French_Space", "fr_FR", "5 280", std::nullopt,
     "A thousands separator is not read: type 5280 without it, or 5,280 with a decimal comma, not \"5 280\"."},
    {"French_NarrowSpace", "fr_FR", "5\u202F280", std::nullopt,
     "A thousands separator is not read: type 5280 without it, or 5,280 with a decimal comma, not \"5\u202F280\"."},
    {"French_CommaBeforeThreeDigits", "fr_FR", "5,280", 5.28},
    {"French_PointBeforeThreeDigits", "fr_FR", "5.280", 5.28},
    {"Japanese_FiveThousand", "ja_JP", "5,280", std::nullopt,
     "A thousands separator is not read: type 5280 without it, or 5.280 with a decimal point, not \"5,280\"."},
    {"Japanese_PointDecimal", "ja_JP", "5.280", 5.28},
    {"NoLanguage_FiveThousand", "C", "5,280", std::nullopt,
     "A thousands separator is not read: type 5280 without it, or 5.280 with a decimal point, not \"5,280\"."},
};

INSTANTIATE_TEST_SUITE_P(Cultures, NumericCultureTest, testing::ValuesIn(CultureCases),
                         [](const testing::TestParamInfo<CultureCase>& info) { return std::string(info.param.Name); });

// Like CultureCase but without a value: each text here is refused, and just the sentence is
// compared.
struct WordingCase {
    const char* Name;
    const char* Locale;
    const char* Text;
    const char* Reason;
};

void PrintTo(const WordingCase& c, std::ostream* os) { *os << c.Name; }

class NumericWordingTest : public testing::TestWithParam<WordingCase> {};

// A reason names the decimal mark as the culture writes it: where it is a comma, the comma is
// no "decimal point". The English wording stays as it was.
TEST_P(NumericWordingTest, AReasonNamesTheCulturesDecimalMark)
{
    const WordingCase& c = GetParam();
    const test::LocaleScope culture(c.Locale);
    EXPECT_EQ(NumericText::ProblemOf(QString::fromUtf8(c.Text)).toStdString(), c.Reason);
}

// Three things change with the culture: the name of the mark (decimal point, comma or mark), the
// order in which the two marks are listed, the culture's own first, and the example, 12.5 or 12,5.
// "1.2.3" has no three digits after a mark, so it gets the wording for group separators and not
// the one for thousands, which could suggest a corrected number.
const WordingCase WordingCases[] = {
    {"English_Thousands", "en_US", "5,280",
     "A thousands separator is not read: type 5280 without it, or 5.280 with a decimal point, not \"5,280\"."},
    {"English_TwoMarks", "en_US", "1.2.3",
     "Group separators are not read: type the number with one decimal point, for example 1000.5, not \"1.2.3\"."},
    {"English_Letters", "en_US", "abc",
     "Type digits with . or , as the decimal point, for example 12.5 or 1e2, not \"abc\"."},
    {"German_Thousands", "de_DE", "5.280",
     "A thousands separator is not read: type 5280 without it, or 5,280 with a decimal comma, not \"5.280\"."},
    {"German_TwoMarks", "de_DE", "1.000,5",
     "Thousands separators are not read: type 1000,5 without them, not \"1.000,5\"."},
    {"German_ThreeMarks", "de_DE", "1.2.3",
     "Group separators are not read: type the number with one decimal mark (. or ,), for example 1000,5, not "
     "\"1.2.3\"."},
    {"German_Letters", "de_DE", "abc",
     "Type digits with , or . as the decimal mark, for example 12,5 or 1e2, not \"abc\"."},
    {"French_Thousands", "fr_FR", "5\u202F280",
     "A thousands separator is not read: type 5280 without it, or 5,280 with a decimal comma, not \"5\u202F280\"."},
    {"French_Letters", "fr_FR", "abc",
     "Type digits with , or . as the decimal mark, for example 12,5 or 1e2, not \"abc\"."},
    // A refusal quotes what was typed, without the spaces around it, of whatever kind.
    {"French_LettersInNoBreakSpaces", "fr_FR", "\u00A0abc\u202F",
     "Type digits with , or . as the decimal mark, for example 12,5 or 1e2, not \"abc\"."},
};

INSTANTIATE_TEST_SUITE_P(Cultures, NumericWordingTest, testing::ValuesIn(WordingCases),
                         [](const testing::TestParamInfo<WordingCase>& info) { return std::string(info.param.Name); });

struct SpacedCase {
    const char* Name;
    const char* Text;
};

void PrintTo(const SpacedCase& c, std::ostream* os) { *os << c.Name; }

class NumericSpacedTest : public testing::TestWithParam<SpacedCase> {};

// Under French, "4,5" pasted with the spaces a formatted text or a copy carries around it is
// 4.5, as with tabs and plain spaces; before, a no-break space made it "not a number".
TEST_P(NumericSpacedTest, ANumberInAnySpacesIsRead)
{
    // French groups digits with spaces, so this also shows that spaces around a number are not
    // taken for group separators.
    const test::LocaleScope culture("fr_FR");
    const QString text = QString::fromUtf8(GetParam().Text);
    EXPECT_EQ(NumericText::Parse(text), 4.5);
    EXPECT_EQ(NumericText::ProblemOf(text).toStdString(), "");
    EXPECT_TRUE(NumericText::IsPartialNumber(text));
    // Trimming removes what surrounds the number and leaves the comma alone; it does not convert
    // the text.
    EXPECT_EQ(NumericText::Trimmed(text).toStdString(), "4,5");
    EXPECT_FALSE(NumericText::IsBlank(text));
}

INSTANTIATE_TEST_SUITE_P(
    Spaces, NumericSpacedTest,
    testing::Values(SpacedCase{"NoBreakSpaceBefore", "\u00A04,5"}, SpacedCase{"NoBreakSpaceAfter", "4,5\u00A0"},
                    SpacedCase{"NarrowNoBreakSpaceBefore", "\u202F4,5"}, SpacedCase{"NarrowNoBreakSpaceAfter", "4,5\u202F"},
                    SpacedCase{"FigureSpaces", "\u20074,5\u2007"}, SpacedCase{"ThinSpaces", "\u20094,5\u2009"},
                    SpacedCase{"IdeographicSpaces", "\u30004,5\u3000"}, SpacedCase{"ZeroWidthSpaces", "\u200B4,5\u200B"},
                    SpacedCase{"ByteOrderMark", "\uFEFF4,5"}, SpacedCase{"DirectionMarks", "\u200E4,5\u200F"},
                    SpacedCase{"MixedWithTabs", "\t\u00A0 4,5\u202F\t "}),
    [](const testing::TestParamInfo<SpacedCase>& info) { return std::string(info.param.Name); });

TEST(NumericText, OnlySpacesOfAnyKindAreBlank)
{
    // Text with no characters at all is blank too, and so is a mixture of different spaces.
    for (const char* text : {"", " ", "\t", "\u00A0", "\u202F\u2009", "\u200B\uFEFF"})
        EXPECT_TRUE(NumericText::IsBlank(QString::fromUtf8(text))) << text;
}

struct HugeTextCase {
    const char* Name;
    // A QString rather than a literal, since the text is built by repeating one character.
    QString Text;
    // A part of the expected reason that tells its kind; the quoted end is checked separately.
    const char* Problem;
};

void PrintTo(const HugeTextCase& hugeCase, std::ostream* out) { *out << hugeCase.Name; }

class NumericTextHugeTest : public testing::TestWithParam<HugeTextCase> {};

// A reason quotes what was typed or pasted: of a text of 400,000 characters, the part any
// text shows, not the whole.
TEST_P(NumericTextHugeTest, AReasonQuotesAHugeTextCut)
{
    const QString problem = NumericText::ProblemOf(GetParam().Text);
    // The reason must close with the quoted, shortened text and a full stop. A failure message
    // prints 300 characters at most, so that the log is not flooded.
    EXPECT_TRUE(problem.endsWith(QLatin1Char('"') + ShownText::Bounded(GetParam().Text) + QStringLiteral("\".")))
        << problem.left(300).toStdString();
    EXPECT_TRUE(problem.contains(QLatin1String(GetParam().Problem))) << problem.left(300).toStdString();
    // Leaves 200 characters for the words around the quoted part. If the text appeared a second
    // time uncut, this would fail.
    EXPECT_LT(problem.size(), ShownText::MaxLength + 200);
}

// One text for each kind of refusal, since each kind has its own sentence: 400,000 sevens are far
// above the largest double (about 1.8e308), and "1,000." begins with a proper group where "1.000,"
// does not. The last two depend on the thread's culture grouping with commas, as no scope sets one
// here.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumericTextHugeTest,
    testing::Values(HugeTextCase{"TooLarge", QString(400'000, u'7'), "Type a number between"},
                    HugeTextCase{"NotANumber", QString(400'000, u'x'), "Type digits"},
                    HugeTextCase{"GroupSeparators", QStringLiteral("1.000,") + QString(400'000, u'5'),
                                 "Group separators"},
                    HugeTextCase{"ThousandsGroup", QStringLiteral("1,000.") + QString(400'000, u'5'),
                                 "Thousands separators"}),
    [](const testing::TestParamInfo<HugeTextCase>& info) { return std::string(info.param.Name); });


// A box of a value with a rule words a text that is no number with that rule first and the text
// last, and takes a number too large to hold for a number outside the rule: "1e400" in an orb
// box said "is too large a number", never the orb's rule, and every reason began with the
// text, so that a long paste left nothing of the rule on the line.
struct RuledCase {
    const char* Name;
    const char* Locale;
    // Points to a rule defined elsewhere, which must outlive the table; the case does not own it.
    const NumberRule* Rule;
    const char* Text;
    const char* Reason;
};

void PrintTo(const RuledCase& c, std::ostream* os) { *os << c.Name; }

class NumericRuledTest : public testing::TestWithParam<RuledCase> {};

TEST_P(NumericRuledTest, SaysTheRuleFirstAndTheTextLast)
{
    const RuledCase& c = GetParam();
    const test::LocaleScope culture(c.Locale);
    // Passing the rule selects the other form of the reason: the same texts without a rule get the
    // sentences of the tables above.
    EXPECT_EQ(NumericText::ProblemOf(QString::fromUtf8(c.Text), c.Rule).toStdString(), c.Reason);
}

// A number too large for a double is answered with the rule and the bare text ("not 1e400"),
// without advice on typing. A text that is no number gets the rule, then the advice, then the text
// in quotes; "9O" ends in a letter. The last case shows the limit of ProblemOf: 400 is a readable
// number, so the reason is empty even though no latitude is that large. An empty reason therefore
// does not mean that the rule is met.
const RuledCase RuledCases[] = {
    {"Orb_TooLarge", "en_US", &OrbRules::Orb, "1e400",
     "The orb must be a number above 0 and not above 360 degrees, not 1e400."},
    {"Orb_NegativeTooLarge", "de_DE", &OrbRules::ExactOrb, "-1e400",
     "The orb must be a number from 0 (an exact hit) to 360 degrees, not -1e400."},
    {"Orb_Letters", "en_US", &OrbRules::Orb, "abc",
     "The orb must be a number above 0 and not above 360 degrees. Type digits with . or , as the decimal point, for "
     "example 12.5 or 1e2, not \"abc\"."},
    {"Degree_Letters_German", "de_DE", &DegreeRules::ZodiacDegree, "9O",
     "A degree is at least 0 and less than 360. Type digits with , or . as the decimal mark, for example 12,5 or "
     "1e2, not \"9O\"."},
    {"Degree_TooLarge", "en_US", &DegreeRules::ZodiacDegree, "1e400", "A degree is at least 0 and less than 360, not 1e400."},
    {"Arc_GroupSeparators", "en_US", &DegreeRules::Arc, "1.000,5",
     "An arc is greater than 0. Group separators are not read: type the number with one decimal point, for example "
     "1000.5, not \"1.000,5\"."},
    {"Latitude_TooLarge_German", "de_DE", &PlaceRules::Latitude, "1e400",
     "A latitude lies between -90 and 90 degrees, not 1e400."},
    {"Latitude_ANumber", "de_DE", &PlaceRules::Latitude, "400", ""},
};

INSTANTIATE_TEST_SUITE_P(Rules, NumericRuledTest, testing::ValuesIn(RuledCases),
                         [](const testing::TestParamInfo<RuledCase>& info) { return std::string(info.param.Name); });

// Of a huge paste the reason keeps the whole rule before the cut text.
TEST(NumericRuledHugeTest, AHugePasteCutsOnlyItself)
{
    const QString pasted(400'000, u'x');
    const QString problem = NumericText::ProblemOf(pasted, &PlaceRules::Height);
    // The start is compared up to the advice, which shows that the rule stands whole and first;
    // the check after it shows that the shortened paste comes last.
    EXPECT_TRUE(problem.startsWith(QStringLiteral("A height lies between -36000 and 100000 feet. Type digits")))
        << problem.left(300).toStdString();
    EXPECT_TRUE(problem.endsWith(QStringLiteral("\"") + ShownText::Bounded(pasted) + QStringLiteral("\".")));
}

}  // namespace
}  // namespace orbalt
