/*
 * Checks the two texts a copy of grid rows gives: tab-delimited and Markdown. Each case holds
 * columns, cell texts and both expected results, and two parameterized tests run over the same
 * table, so every input is checked in both formats. The cells reach the code under test through a
 * function of row and column.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Views/EventsCopyText.h"

namespace orbalt {
namespace {

// One selection of rows under some columns, and the two texts a copy of it gives.
struct CopyCase {
    std::string Name;
    std::vector<CopyColumn> Columns;
    // Rows come first, then cells in the order of Columns. Each row needs a cell for every column,
    // since the lookup does not check its indexes.
    std::vector<std::vector<QString>> Rows;
    std::string TabDelimited;
    std::string Markdown;
};

void PrintTo(const CopyCase& copy, std::ostream* out)
{
    *out << copy.Name;
}

// These columns must stay above the table: objects in one source file are initialized in the order
// of their definitions, and the table copies them.
const CopyColumn Time{QStringLiteral("DateTime"), QStringLiteral("Date Time")};
const CopyColumn Body{QStringLiteral("EventMetrics[0]"), QStringLiteral("Body")};
const CopyColumn Sign{QStringLiteral("EventMetrics[2]"), QStringLiteral("Body Sign")};

// A tab or line break character becomes one blank each, so "\r\n" leaves two: "Aries  Taurus".
// Three events give four tab-delimited lines with the header, and five in Markdown, which adds the
// rule line.
const CopyCase Cases[] = {
    {"TwoColumnsOneEvent", {Time, {QStringLiteral("EventTypeName"), QStringLiteral("Event")}},
     {{QStringLiteral("03/15/2024 17:30:00"), QStringLiteral("Station")}},
     "Date Time\tEvent\r\n03/15/2024 17:30:00\tStation\r\n",
     "| Date Time    | Event |\r\n| ------ | --- |\r\n| 03/15/2024 17:30:00 | Station |\r\n"},
    {"ThreeEventsGiveFourAndFiveLines", {Body},
     {{QStringLiteral("Sun")}, {QStringLiteral("Moon")}, {QStringLiteral("Mars")}},
     "Body\r\nSun\r\nMoon\r\nMars\r\n",
     "| Body |\r\n| --- |\r\n| Sun |\r\n| Moon |\r\n| Mars |\r\n"},
    {"BarsEscapedInMarkdownOnly", {{QStringLiteral("EventMetrics[1]"), QStringLiteral("A|B")}},
     {{QStringLiteral("x|y")}},
     "A|B\r\nx|y\r\n",
     "| A\\|B |\r\n| --- |\r\n| x\\|y |\r\n"},
    {"SpacesTrimmedInMarkdownOnly", {Body}, {{QStringLiteral("  Sun  ")}},
     "Body\r\n  Sun  \r\n",
     "| Body |\r\n| --- |\r\n| Sun |\r\n"},
    {"TabsAndLineBreaksInCellsBecomeSpaces", {Body, Sign},
     {{QStringLiteral("Sun\tMoon"), QStringLiteral("Aries\r\nTaurus")}},
     "Body\tBody Sign\r\nSun Moon\tAries  Taurus\r\n",
     "| Body | Body Sign |\r\n| --- | --- |\r\n| Sun Moon | Aries  Taurus |\r\n"},
    {"TabsAndLineBreaksInHeadersBecomeSpaces", {{QStringLiteral("EventMetrics[0]"), QStringLiteral("Body\nName\t1")}},
     {{QStringLiteral("Sun")}},
     "Body Name 1\r\nSun\r\n",
     "| Body Name 1 |\r\n| --- |\r\n| Sun |\r\n"},
    {"AColumnWithoutHeaderCopiesAnEmptyHeader", {Time, {QString(), QString()}},
     {{QStringLiteral("t"), QString()}},
     "Date Time\t\r\nt\t\r\n",
     "| Date Time    |  |\r\n| ------ | --- |\r\n| t |  |\r\n"},
    {"NoRowsStillWritesTheHeader", {Body}, {},
     "Body\r\n",
     "| Body |\r\n| --- |\r\n"},
};

class EventsCopyTextCases : public testing::TestWithParam<CopyCase> {
protected:
    static EventsCopyText::CellFunction CellsOf(const CopyCase& copy)
    {
        // The function keeps a reference to the case, not a copy; the case must outlive it, as a
        // test's parameter does.
        return [&copy](int row, int column) { return copy.Rows[row][column]; };
    }
};

TEST_P(EventsCopyTextCases, TabDelimited)
{
    const CopyCase& copy = GetParam();
    EXPECT_EQ(EventsCopyText::TabDelimited(copy.Columns, static_cast<int>(copy.Rows.size()), CellsOf(copy)).toStdString(),
              copy.TabDelimited);
}

TEST_P(EventsCopyTextCases, Markdown)
{
    const CopyCase& copy = GetParam();
    EXPECT_EQ(EventsCopyText::Markdown(copy.Columns, static_cast<int>(copy.Rows.size()), CellsOf(copy)).toStdString(),
              copy.Markdown);
}

INSTANTIATE_TEST_SUITE_P(Copies, EventsCopyTextCases, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<CopyCase>& info) { return info.param.Name; });

}  // namespace
}  // namespace orbalt
