/*
 * Tests the three levels of CSV writing in CsvFormatter. Escaping only doubles the quotes, quoting
 * also encloses the text, and AppendField decides for itself whether a field needs quoting. The
 * append functions add to a line that already has content.
 */
#include <string>

#include <gtest/gtest.h>

#include "services/Files/CsvFormatter.h"

namespace orbalt {
namespace {

TEST(CsvFormatterTest, EscapingDoublesEveryQuoteAndChangesNothingElse)
{
    EXPECT_EQ(CsvFormatter::EscapeField("a\"b"), "a\"\"b");
    // Commas and line breaks pass through unchanged; they become harmless only once the field is
    // enclosed.
    EXPECT_EQ(CsvFormatter::EscapeField("\"Moon\", 5\r\nSun"), "\"\"Moon\"\", 5\r\nSun");
    EXPECT_EQ(CsvFormatter::EscapeField("a,b"), "a,b");
    EXPECT_EQ(CsvFormatter::EscapeField("\"\""), "\"\"\"\"");
    EXPECT_EQ(CsvFormatter::EscapeField(""), "");
}

TEST(CsvFormatterTest, AQuotedFieldIsEnclosedWithItsQuotesDoubled)
{
    EXPECT_EQ(CsvFormatter::QuoteField("a, \"b\" \"\"c\"\""), "\"a, \"\"b\"\" \"\"\"\"c\"\"\"\"\"");
    // Explicit quoting writes an empty field as two quotes, whereas AppendField writes nothing for
    // it.
    EXPECT_EQ(CsvFormatter::QuoteField(""), "\"\"");
    EXPECT_EQ(CsvFormatter::QuoteField("line\r\nbreak"), "\"line\r\nbreak\"");
    // Appending adds to what is there.
    std::string line = "x,";
    CsvFormatter::AppendQuoted(line, "say \"hi\"");
    EXPECT_EQ(line, "x,\"say \"\"hi\"\"\"");
}

struct FieldCase {
    const char* Name;
    const char* Text;
    // What is expected after the "a," already in the line.
    const char* Written;
};

class CsvFormatterFieldTest : public testing::TestWithParam<FieldCase> {};

// A field is quoted only when it would otherwise not read back as one field.
TEST_P(CsvFormatterFieldTest, IsQuotedOnlyWhenItWouldSplit)
{
    std::string line = "a,";
    CsvFormatter::AppendField(line, GetParam().Text);
    EXPECT_EQ(line, std::string("a,") + GetParam().Written);
}

// A comma, a quote, a line feed or a carriage return brings on quoting, each tested alone; blanks
// at the ends do not.
INSTANTIATE_TEST_SUITE_P(Fields, CsvFormatterFieldTest,
                         testing::Values(FieldCase{"Plain", "13.1", "13.1"},
                                         FieldCase{"Empty", "", ""},
                                         FieldCase{"Blanks", " a b ", " a b "},
                                         FieldCase{"DecimalComma", "0,98563", "\"0,98563\""},
                                         FieldCase{"Quote", "a\"b", "\"a\"\"b\""},
                                         FieldCase{"LineFeed", "a\nb", "\"a\nb\""},
                                         FieldCase{"CarriageReturn", "a\rb", "\"a\rb\""}),
                         [](const testing::TestParamInfo<FieldCase>& info) { return info.param.Name; });

}  // namespace
}  // namespace orbalt
