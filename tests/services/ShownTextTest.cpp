/*
 * Tests how a text is prepared for showing: cut at a limit with three dots after it, and given
 * places to break inside long unbroken runs. Two tables of cases drive the parameterized tests,
 * each row pairing an input with the exact text expected back. Lengths around the limits are built
 * from ShownText's own constants, so those rows follow when a limit changes. UTF-8 input has its
 * own test, as there characters and bytes differ in number.
 */
#include "services/ShownText.h"

#include <string>

#include <gtest/gtest.h>

namespace orbalt {
namespace {

constexpr qsizetype Max = ShownText::MaxLength;

struct BoundCase {
    const char* Name;
    QString Stored;
    QString Shown;
};

// GoogleTest finds this through the type's namespace and prints the case name in a failure instead
// of the struct's raw bytes.
void PrintTo(const BoundCase& boundCase, std::ostream* out) { *out << boundCase.Name; }

QString Repeated(QChar c, qsizetype count) { return QString(count, c); }

class ShownTextBoundTest : public testing::TestWithParam<BoundCase> {};

TEST_P(ShownTextBoundTest, ShowsATextWholeUpToTheLimitAndCutBeyondIt)
{
    EXPECT_EQ(ShownText::Bounded(GetParam().Stored), GetParam().Shown);
    // The table needs no column for this: a text is whole exactly when the expected shown text
    // equals the stored one.
    EXPECT_EQ(ShownText::IsWhole(GetParam().Stored), GetParam().Shown == GetParam().Stored);
}

// U+1D400, one character of two UTF-16 units.
const QString Bold = QString::fromUtf8("\xF0\x9D\x90\x80");

// The limit counts UTF-16 units, and the dots come on top of it. After Max - 1 letters a pair
// would take units Max and Max + 1, so it is dropped whole and one unit stays unused; after Max -
// 2 letters it ends exactly at Max and only the b is cut.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShownTextBoundTest,
    testing::Values(BoundCase{"Empty", QString(), QString()},
                    BoundCase{"Short", QStringLiteral("Ada Lovelace"), QStringLiteral("Ada Lovelace")},
                    BoundCase{"AtTheLimit", Repeated(u'a', Max), Repeated(u'a', Max)},
                    BoundCase{"OneOver", Repeated(u'a', Max + 1), Repeated(u'a', Max) + QStringLiteral("...")},
                    BoundCase{"PairAcrossTheLimit", Repeated(u'a', Max - 1) + Bold + QStringLiteral("b"),
                              Repeated(u'a', Max - 1) + QStringLiteral("...")},
                    BoundCase{"PairBeforeTheLimit", Repeated(u'a', Max - 2) + Bold + QStringLiteral("b"),
                              Repeated(u'a', Max - 2) + Bold + QStringLiteral("...")}),
    [](const testing::TestParamInfo<BoundCase>& info) { return std::string(info.param.Name); });

// Only the shown part of a UTF-8 text is converted; the characters of several bytes count as
// one each, and none is split.
TEST(ShownTextTest, AUtf8TextIsCutByCharactersNotBytes)
{
    std::string stored;
    for (int i = 0; i < 5 << 20; ++i)
        stored += "\xC3\xA9";  // é
    const QString shown = ShownText::Bounded(std::string_view(stored));
    EXPECT_EQ(shown, Repeated(QChar(0xE9), Max) + QStringLiteral("..."));
    EXPECT_EQ(ShownText::Bounded(std::string_view("Zo\xC3\xAB")), QString::fromUtf8("Zo\xC3\xAB"));

    // These are 3 * Max bytes, so a limit counted in bytes would cut the text and add dots.
    std::string atTheLimit;
    for (int i = 0; i < Max; ++i)
        atTheLimit += "\xE2\x82\xAC";  // €, three bytes
    EXPECT_EQ(ShownText::Bounded(std::string_view(atTheLimit)), Repeated(QChar(0x20AC), Max));
}

// A run of more than LongestUnbrokenRun characters without a blank gets a zero-width space
// after each full stretch, never between the halves of a pair; blanks start a new run.
struct BreakCase {
    const char* Name;
    QString Text;
    QString Breakable;
};

void PrintTo(const BreakCase& breakCase, std::ostream* out) { *out << breakCase.Name; }

class ShownTextBreakTest : public testing::TestWithParam<BreakCase> {};

TEST_P(ShownTextBreakTest, BreaksOnlyLongRunsWithoutABlank)
{
    EXPECT_EQ(ShownText::Breakable(GetParam().Text), GetParam().Breakable);
}

constexpr qsizetype Run = ShownText::LongestUnbrokenRun;
const QChar Zws(0x200B);

// In QuotedNumber the quote, 1, 0 and point already count towards the run, so the first break
// comes after Run - 4 zeros, the second after Run more, and 4 of the 2 * Run zeros remain. A run
// of exactly Run gets no break, because a break needs a further character to follow.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShownTextBreakTest,
    testing::Values(
        BreakCase{"Empty", QString(), QString()},
        BreakCase{"Words", QStringLiteral("\"7x\" is not a number."), QStringLiteral("\"7x\" is not a number.")},
        BreakCase{"RunAtTheLimit", Repeated(u'0', Run), Repeated(u'0', Run)},
        BreakCase{"RunOneOver", Repeated(u'0', Run + 1), Repeated(u'0', Run) + Zws + QStringLiteral("0")},
        BreakCase{"QuotedNumber", QStringLiteral("\"10.") + Repeated(u'0', 2 * Run) + QStringLiteral("\" is taken."),
                  QStringLiteral("\"10.") + Repeated(u'0', Run - 4) + Zws + Repeated(u'0', Run) + Zws +
                      Repeated(u'0', 4) + QStringLiteral("\" is taken.")},
        BreakCase{"BlanksStartARun", Repeated(u'a', Run) + QStringLiteral(" ") + Repeated(u'b', Run),
                  Repeated(u'a', Run) + QStringLiteral(" ") + Repeated(u'b', Run)},
        BreakCase{"PairAtTheBreak", Repeated(u'a', Run) + Bold + QStringLiteral("b"),
                  Repeated(u'a', Run) + Zws + Bold + QStringLiteral("b")}),
    [](const testing::TestParamInfo<BreakCase>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace orbalt
