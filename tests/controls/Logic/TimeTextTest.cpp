/*
 * Checks that pasted text is read as a time only when the whole text is one, and that a time is
 * written as hours, minutes and seconds. Each table row goes through the parser, and an accepted
 * time is formatted again for comparison, so "7:05" must come back as "07:05:00".
 */
#include <gtest/gtest.h>

#include <ostream>

#include "controls/Logic/TimeText.h"

namespace orbalt {
namespace {

struct PasteCase {
    const char* Name;
    const char* Text;
    const char* Expected;  // nullptr: refused
};

// GoogleTest finds this overload by argument type and prints the case's name instead of the
// struct's raw bytes.
void PrintTo(const PasteCase& c, std::ostream* os) { *os << c.Name; }

class PasteTimeTest : public testing::TestWithParam<PasteCase> {};

TEST_P(PasteTimeTest, ReadsOnlyWholeTimes)
{
    const PasteCase& c = GetParam();
    const auto time = TimeText::TryParseTime(QString::fromUtf8(c.Text));
    if (c.Expected == nullptr) {
        EXPECT_FALSE(time.has_value());
        return;
    }
    ASSERT_TRUE(time.has_value());
    EXPECT_EQ(TimeText::Format(time).toStdString(), c.Expected);
}

const PasteCase Pastes[] = {
    {"HourMinute", "7:05", "07:05:00"},
    {"SpacesAround", "  23:59:59 ", "23:59:59"},
    {"Midnight", "0:00", "00:00:00"},
    {"HourBeyondDay", "24:00", nullptr},
    {"OneDigitMinute", "7:5", nullptr},
    {"SixtySeconds", "12:00:60", nullptr},
    {"HourAlone", "12", nullptr},
    {"Empty", "", nullptr},
    {"Spaces", "   ", nullptr},
    {"ThreeDigitHour", "123:00", nullptr},
    {"TrailingText", "12:00 pm", nullptr},
};

// The names become part of the test names, so they must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Pastes, PasteTimeTest, testing::ValuesIn(Pastes),
                         [](const testing::TestParamInfo<PasteCase>& info) { return std::string(info.param.Name); });

TEST(TimeText, FormatsNoTimeAsMidnight)
{
    EXPECT_EQ(TimeText::Format(std::nullopt).toStdString(), "00:00:00");
    EXPECT_EQ(TimeText::Format(QTime(8, 15, 0)).toStdString(), "08:15:00");
}

}  // namespace
}  // namespace orbalt
