/*
 * Checks the fuzzy name search at two levels: the score of one query against one text, and the
 * ranked list that FuzzyMatch builds for a set of names. The score table fixes exact numbers, so a
 * change to any of the weights it touches shows here. The list tests fix the order, the limit and
 * the treatment of names that do not match.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "controls/Logic/FuzzySearch.h"

namespace orbalt {
namespace {

struct ScoreCase {
    const char* Name;
    const char* Query;
    const char* Text;
    double Expected;
};

void PrintTo(const ScoreCase& c, std::ostream* os) { *os << c.Name; }

class FuzzyScoreTest : public testing::TestWithParam<ScoreCase> {};

TEST_P(FuzzyScoreTest, ScoresLowerCasedNames)
{
    const ScoreCase& c = GetParam();
    // The text is lower-cased here before the call but the query goes in as written, so the
    // queries in the table are lower case.
    EXPECT_DOUBLE_EQ(FuzzySearch::CalculateFuzzyScore(QString::fromUtf8(c.Query), QString::fromUtf8(c.Text).toLower()),
                     c.Expected);
}

// Apart from the exact match at 1000, a score loses 0.5 for each character the text has beyond the
// query: "ma" in "mars" is 195 - 1, "node" in "mean node" 100 - 2.5.
const ScoreCase Scores[] = {
    {"MaMars", "ma", "Mars", 194.0},
    {"NodeMeanNode", "node", "Mean Node", 97.5},
    {"MnMeanNode", "mn", "Mean Node", 36.5},
    {"SunSun", "sun", "Sun", 1000.0},
    {"XzMars", "xz", "Mars", 0.0},
    {"EmptyQuery", "", "Mars", 0.0},
    {"EmptyText", "ma", "", 0.0},
    {"OutOfOrderFails", "sm", "Mars", 0.0},
    // 30 for the a at the start, 10 for the d, less 0.5 for each of 120 extra characters.
    {"LongNameClampsAtZero", "ad", "axxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxd", 0.0},
    {"ShortNameKeepsItsScore", "ad", "axxd", 39.0},
    {"WordStartAfterSpace", "n", "mean node", 10.0 + 50.0 - 4.0},
};

INSTANTIATE_TEST_SUITE_P(Scores, FuzzyScoreTest, testing::ValuesIn(Scores),
                         [](const testing::TestParamInfo<ScoreCase>& info) { return std::string(info.param.Name); });

TEST(FuzzyMatch, BestFirstAtMostSevenEqualScoresKeepOrder)
{
    // Eight names contain m and then a, one more than the limit; "Mean Node" scores lowest and
    // drops out. The results are positions in this list.
    const QStringList names = {"Mars", "Mean Node", "Moon", "Mercury", "Ma", "Mab", "Mac", "Mad", "Mae", "Maf"};
    const auto found = FuzzySearch::FuzzyMatch(QStringLiteral("MA"), names);
    ASSERT_EQ(found.size(), 7u);
    EXPECT_EQ(found[0], 4);  // "Ma": exact, 1000
    // "Mab" to "Maf" score alike and keep their order, ahead of the longer "Mars".
    EXPECT_EQ(found[1], 5);
    EXPECT_EQ(found[5], 9);
    EXPECT_EQ(found[6], 0);
}

TEST(FuzzyMatch, NoMatchAndEmptyNamesGiveNothing)
{
    EXPECT_TRUE(FuzzySearch::FuzzyMatch(QStringLiteral("qq"), {"Mars", "Venus"}).empty());
    EXPECT_TRUE(FuzzySearch::FuzzyMatch(QStringLiteral("a"), {QString(), QString()}).empty());
}

}  // namespace
}  // namespace orbalt
