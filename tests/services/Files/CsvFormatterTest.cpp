#include <string>

#include <gtest/gtest.h>

#include "services/Files/CsvFormatter.h"

namespace orbalt {
namespace {

TEST(CsvFormatterTest, DoublesEveryQuoteAndChangesNothingElse)
{
    EXPECT_EQ(CsvFormatter::EscapeField(QString("a\"b")), "a\"\"b");
    EXPECT_EQ(CsvFormatter::EscapeField(QString("\"Moon\", 5\r\nSun")), "\"\"Moon\"\", 5\r\nSun");
    EXPECT_EQ(CsvFormatter::EscapeField(QString("a,b")), "a,b");
    EXPECT_EQ(CsvFormatter::EscapeField(std::string("say \"hi\"")), "say \"\"hi\"\"");
}

TEST(CsvFormatterTest, NoTextAndEmptyTextGiveEmptyText)
{
    EXPECT_TRUE(CsvFormatter::EscapeField(QString()).isEmpty());
    EXPECT_FALSE(CsvFormatter::EscapeField(QString()).isNull());
    EXPECT_EQ(CsvFormatter::EscapeField(std::string()), "");
}

}  // namespace
}  // namespace orbalt
