/*
 * Checks that a long text is shortened to a fixed number of characters with three dots added, and
 * that a text within the limit comes back unchanged. The cases build their texts from the limit
 * itself, so they keep their meaning if it changes.
 */
#include "base/TextExcerpt.h"

#include <ostream>
#include <string>

#include <gtest/gtest.h>

namespace orbalt {
namespace {

constexpr std::size_t Max = TextExcerpt::MaxLength;

// The count is in characters: the byte length is the count times the width of the character given.
std::string Repeated(std::string_view character, std::size_t count)
{
    std::string text;
    for (std::size_t i = 0; i < count; ++i)
        text += character;
    return text;
}

struct ExcerptCase {
    const char* Name;
    std::string Text;
    std::string Shown;
};

void PrintTo(const ExcerptCase& excerptCase, std::ostream* out) { *out << excerptCase.Name; }

class TextExcerptTest : public testing::TestWithParam<ExcerptCase> {};

// Characters are counted, not bytes, and none is split.
TEST_P(TextExcerptTest, ShowsATextWholeUpToTheLimitAndCutBeyondIt)
{
    EXPECT_EQ(TextExcerpt::Of(GetParam().Text), GetParam().Shown);
}

// The dots come on top of the limit and do not use it up. In the mixed case the one-byte letter
// counts as much as a three-byte character, so of Max + 1 characters the letter and Max - 1 others
// remain.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextExcerptTest,
    testing::Values(ExcerptCase{"Empty", "", ""},
                    ExcerptCase{"AtTheLimit", Repeated("7", Max), Repeated("7", Max)},
                    ExcerptCase{"OneOver", Repeated("7", Max + 1), Repeated("7", Max) + "..."},
                    ExcerptCase{"TwoByteCharactersAtTheLimit", Repeated("\xC3\xA9", Max), Repeated("\xC3\xA9", Max)},
                    ExcerptCase{"FourByteCharactersOneOver", Repeated("\xF0\x9D\x90\x80", Max + 1),
                                Repeated("\xF0\x9D\x90\x80", Max) + "..."},
                    ExcerptCase{"MixedWidths", "a" + Repeated("\xE2\x82\xAC", Max),
                                "a" + Repeated("\xE2\x82\xAC", Max - 1) + "..."}),
    [](const testing::TestParamInfo<ExcerptCase>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace orbalt
