/*
 * Checks how a masked date or time box edits its text, as pure functions from text, caret and
 * selection to a new text and caret. One table runs digits, Back and Delete through EnterDigit,
 * Back and Delete; an empty result means that the key is left to the editor. Plain tests cover the
 * parts the masks are built from: the segments, the empty text with its separators, and pasting.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "controls/Logic/MaskedText.h"

namespace orbalt {
namespace {

struct MaskCase {
    const char* Name;
    const char* Mask;
    const char* Text;
    int Caret;
    // Equal start and end mean no selection. The start may lie after the end, as when a selection
    // is dragged backwards.
    int SelectionStart;
    int SelectionEnd;
    char Key;  // a digit, or 'B' for Back, 'D' for Delete
    const char* Expected;  // nullptr: left to the editor
    int ExpectedCaret;
};

void PrintTo(const MaskCase& c, std::ostream* os) { *os << c.Name; }

class MaskedTextTest : public testing::TestWithParam<MaskCase> {};

TEST_P(MaskedTextTest, GivesTextAndCaret)
{
    const MaskCase& c = GetParam();
    const QString text = QString::fromUtf8(c.Text);
    const auto segments = MaskedText::Segments(QString::fromUtf8(c.Mask));
    std::optional<MaskedEdit> edit;
    // Of the three edits only a digit needs the segments, since it treats a selection of exactly
    // one segment differently from any other.
    if (c.Key == 'B')
        edit = MaskedText::Back(text, c.Caret, c.SelectionStart, c.SelectionEnd);
    else if (c.Key == 'D')
        edit = MaskedText::Delete(text, c.Caret, c.SelectionStart, c.SelectionEnd);
    else
        edit = MaskedText::EnterDigit(text, c.Caret, c.SelectionStart, c.SelectionEnd, QChar(c.Key), segments);
    // For a key left to the editor there is no caret to compare, so ExpectedCaret is ignored in
    // those cases.
    if (c.Expected == nullptr) {
        EXPECT_FALSE(edit.has_value());
        return;
    }
    ASSERT_TRUE(edit.has_value());
    EXPECT_EQ(edit->Text.toStdString(), c.Expected);
    EXPECT_EQ(edit->Caret, c.ExpectedCaret);
}

// A digit fills the slot at the caret and skips a separator: with the caret at 1 in "0_/__/____",
// 3 gives "03/" and caret 3. Back turns the digit before the caret into a prompt and moves onto
// it; Delete clears the digit at the caret and stays. Typing over exactly one segment (3 to 5, the
// day) empties that segment first, while any other selection, such as 2 to 4, empties the whole
// text and starts at slot 0.
const MaskCase Cases[] = {
    {"FirstDigitOfEmptyDate", "00/00/0000", "__/__/____", 0, 0, 0, '0', "0_/__/____", 1},
    {"SecondDigitJumpsSeparator", "00/00/0000", "0_/__/____", 1, 1, 1, '3', "03/__/____", 3},
    {"CaretBeforeSeparatorWritesAfterIt", "00/00/0000", "03/__/____", 2, 2, 2, '1', "03/1_/____", 4},
    {"CaretAtEndLeftToEditor", "00/00/0000", "03/15/1980", 10, 10, 10, '5', nullptr, 0},
    {"LastDigitPutsCaretAtEnd", "00/00/0000", "03/15/198_", 9, 9, 9, '4', "03/15/1984", 10},
    {"EmptyTextLeftToEditor", "00/00/0000", "", 0, 0, 0, '1', nullptr, 0},
    {"BackClearsDigitBeforeCaret", "00/00/0000", "03/15/1980", 5, 5, 5, 'B', "03/1_/1980", 4},
    {"BackClearsFirstDigitOfSegment", "00/00/0000", "03/15/1980", 4, 4, 4, 'B', "03/_5/1980", 3},
    {"BackAfterSeparatorLeftToEditor", "00/00/0000", "03/15/1980", 3, 3, 3, 'B', nullptr, 0},
    {"BackAfterPromptLeftToEditor", "00/00/0000", "03/1_/1980", 5, 5, 5, 'B', nullptr, 0},
    {"BackAtStartLeftToEditor", "00/00/0000", "03/15/1980", 0, 0, 0, 'B', nullptr, 0},
    {"BackWithSelectionLeftToEditor", "00/00/0000", "03/15/1980", 5, 3, 5, 'B', nullptr, 0},
    {"DayValueSegmentSelected", "00/00/0000", "03/15/1980", 5, 3, 5, '2', "03/2_/1980", 4},
    {"SelectionBackwardsCountsToo", "00/00/0000", "03/15/1980", 3, 5, 3, '2', "03/2_/1980", 4},
    {"WholeTextSelected", "00/00/0000", "03/15/1980", 10, 0, 10, '1', "1_/__/____", 1},
    {"OtherSelectionClearsAll", "00/00/0000", "03/15/1980", 4, 2, 4, '7', "7_/__/____", 1},
    {"YearFirstYearSegment", "0000/00/00", "1980/03/15", 4, 0, 4, '2', "2___/03/15", 1},
    {"YearFirstCaretJumpsSeparator", "0000/00/00", "198_/__/__", 3, 3, 3, '0', "1980/__/__", 5},
    {"TimeMinuteSegment", "00:00:00", "12:34:56", 5, 3, 5, '0', "12:0_:56", 4},
    {"TimeSecondSegment", "00:00:00", "12:34:56", 8, 6, 8, '9', "12:34:9_", 7},
    {"DeleteClearsDigitInPlace", "00:00:00", "12:34:56", 3, 3, 3, 'D', "12:_4:56", 3},
    {"DeleteOnSeparatorLeftToEditor", "00:00:00", "12:34:56", 2, 2, 2, 'D', nullptr, 0},
};

INSTANTIATE_TEST_SUITE_P(Masks, MaskedTextTest, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<MaskCase>& info) { return std::string(info.param.Name); });

TEST(MaskedText, SegmentsFollowTheMask)
{
    // Start is the first slot and End lies one past the last: the year of "00/00/0000" takes
    // positions 6 to 9.
    auto date = MaskedText::Segments(QStringLiteral("00/00/0000"));
    EXPECT_EQ(date[2].Start, 6);
    EXPECT_EQ(date[2].End, 10);
    auto yearFirst = MaskedText::Segments(QStringLiteral("0000/00/00"));
    EXPECT_EQ(yearFirst[0].End, 4);
    EXPECT_EQ(yearFirst[2].Start, 8);
    auto time = MaskedText::Segments(QStringLiteral("00:00:00"));
    EXPECT_EQ(time[2].End, 8);
}

TEST(MaskedText, EmptyTextUsesTheCultureSeparator)
{
    // Given a separator, it replaces the one in the mask; without one, as in the time below, the
    // mask's own stays.
    EXPECT_EQ(MaskedText::EmptyText(QStringLiteral("00/00/0000"), QStringLiteral(".")).toStdString(), "__.__.____");
    EXPECT_EQ(MaskedText::EmptyText(QStringLiteral("00:00:00")).toStdString(), "__:__:__");
}

TEST(MaskedText, PasteFillsSlotsFromTheCaret)
{
    const auto segments = MaskedText::Segments(QStringLiteral("00/00/0000"));
    // The pasted separators use up no slots: the eight digits land in the eight slots and the
    // caret goes to the end.
    auto edit = MaskedText::Paste(QStringLiteral("__/__/____"), 0, 0, 0, QStringLiteral("03/15/1980"), segments);
    ASSERT_TRUE(edit.has_value());
    EXPECT_EQ(edit->Text.toStdString(), "03/15/1980");
    EXPECT_EQ(edit->Caret, 10);
    // A paste without a single digit gives no edit at all, rather than an unchanged text.
    EXPECT_FALSE(MaskedText::Paste(QStringLiteral("__/__/____"), 0, 0, 0, QStringLiteral("abc"), segments));
}

}  // namespace
}  // namespace orbalt
