/*
 * Checks the text form in which metric values are stored and the step that turns it into what a
 * reader sees. The writing side runs under three current cultures and must give the same
 * characters under each; the reading side, Shown, takes its culture as an argument instead.
 * IsNumber and DateTimeOf mark the border between a stored value, which is rewritten, and a text
 * that passes through untouched. Together these keep a workspace saved under one culture readable
 * under another.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "base/Culture.h"
#include "events/MetricText.h"

namespace orbalt {
namespace {

// The cultures a workspace travels between, with the separators, month names and date order
// their systems give (German abbreviates its months with a point; Swedish writes its minus as
// U+2212).
Culture English()
{
    Culture culture;
    culture.Name = "en-US";
    culture.ShortDatePattern = "M/d/yy";
    return culture;
}

Culture German()
{
    Culture culture = test::DecimalCommaCulture();
    culture.ShortDatePattern = "dd.MM.yy";
    culture.AbbreviatedMonthNames = {"Jan.", "Feb.", "März", "Apr.", "Mai", "Juni",
                                     "Juli", "Aug.", "Sept.", "Okt.", "Nov.", "Dez."};
    return culture;
}

Culture Swedish()
{
    Culture culture;
    culture.Name = "sv-SE";
    culture.DecimalSeparator = ",";
    culture.GroupSeparator = "\xC2\xA0";
    culture.NegativeSign = "\xE2\x88\x92";
    culture.ShortDatePattern = "yyyy-MM-dd";
    culture.AbbreviatedMonthNames = {"jan.", "feb.", "mars", "apr.", "maj", "juni",
                                     "juli", "aug.", "sep.", "okt.", "nov.", "dec."};
    return culture;
}

TEST(MetricTextTest, WritesOneFormWhateverTheCulture)
{
    for (const Culture& culture : {English(), German(), Swedish()}) {
        CultureScope scope(culture);
        EXPECT_EQ(MetricText::Number(2.4237249, "0.00000"), "2.42372") << culture.Name;
        EXPECT_EQ(MetricText::Number(-0.0512349, "0.00000"), "-0.05123") << culture.Name;
        EXPECT_EQ(MetricText::Number(10.0344, "0.000"), "10.034") << culture.Name;
        // The Swedish culture has a minus sign of its own, yet the stored text keeps the ASCII
        // hyphen.
        EXPECT_EQ(MetricText::Integer(-145), "-145") << culture.Name;
        // Fractions of a second are dropped, as the grid drops them.
        EXPECT_EQ(MetricText::DateTime(LocalDateTime::FromFields(2024, 6, 14, 9, 5, 7, 999)), "2024-06-14T09:05:07")
            << culture.Name;
        // A year below 1000 is padded to four digits, 812 to "0812", and fields left out read as
        // midnight.
        EXPECT_EQ(MetricText::DateTime(LocalDateTime::FromFields(812, 1, 2)), "0812-01-02T00:00:00") << culture.Name;
    }
}

// One stored text and its reading in three cultures. The name becomes the suffix of a test name,
// so it must be unique and hold only letters, digits and underscores.
struct ShownCase {
    const char* name;
    const char* stored;
    const char* english;
    const char* german;
    const char* swedish;
};

class MetricTextShownTest : public testing::TestWithParam<ShownCase> {};

// A stored value reads in each culture as that culture writes it; a text in neither stored form
// (an earlier document's culture text, a name, a sign position) stays as it is.
TEST_P(MetricTextShownTest, ShowsTheValueInTheReadersCulture)
{
    const ShownCase& c = GetParam();
    // The order of a date follows ShortDatePattern: month first for M/d/yy, day first for
    // dd.MM.yy, year first for yyyy-MM-dd. The year is written in full even where the pattern has
    // only yy.
    EXPECT_EQ(MetricText::Shown(c.stored, English()), c.english);
    EXPECT_EQ(MetricText::Shown(c.stored, German()), c.german);
    EXPECT_EQ(MetricText::Shown(c.stored, Swedish()), c.swedish);
}

// The literals are split after an escape such as "\x92" because a hex escape takes in every hex
// digit that follows: the "0" of "0,98397" or the "A" of "Ari" would otherwise become part of it.
INSTANTIATE_TEST_SUITE_P(
    Values, MetricTextShownTest,
    testing::Values(
        ShownCase{"Decimals", "2.42372", "2.42372", "2,42372", "2,42372"},
        ShownCase{"Negative", "-0.98397", "-0.98397", "-0,98397", "\xE2\x88\x92" "0,98397"},
        ShownCase{"Whole", "145", "145", "145", "145"},
        ShownCase{"Days", "10034.125", "10034.125", "10034,125", "10034,125"},
        ShownCase{"DateTime", "2024-06-14T12:30:00", "Jun 14, 2024 12:30:00", "14 Juni 2024 12:30:00",
                  "2024 juni 14 12:30:00"},
        ShownCase{"DateTimeOfYearZero", "0000-12-31T19:00:00", "Dec 31, 0000 19:00:00", "31 Dez. 0000 19:00:00",
                  "0000 dec. 31 19:00:00"},
        ShownCase{"NoSuchDay", "2024-02-30T12:30:00", "2024-02-30T12:30:00", "2024-02-30T12:30:00",
                  "2024-02-30T12:30:00"},
        ShownCase{"OldGermanNumber", "2,42372", "2,42372", "2,42372", "2,42372"},
        ShownCase{"OldGermanDate", "14 Juni 2024 12:30:00", "14 Juni 2024 12:30:00", "14 Juni 2024 12:30:00",
                  "14 Juni 2024 12:30:00"},
        ShownCase{"Name", "Mars", "Mars", "Mars", "Mars"},
        ShownCase{"SignPosition", "15\xC2\xB0" "Ari23'D", "15\xC2\xB0" "Ari23'D", "15\xC2\xB0" "Ari23'D",
                  "15\xC2\xB0" "Ari23'D"},
        ShownCase{"Unknown", "Unknown", "Unknown", "Unknown", "Unknown"},
        ShownCase{"Empty", "", "", "", ""},
        ShownCase{"TrailingPoint", "5.", "5.", "5.", "5."},
        ShownCase{"Minus", "-", "-", "-", "-"}),
    [](const testing::TestParamInfo<ShownCase>& info) { return std::string(info.param.name); });

TEST(MetricTextTest, TellsTheStoredFormsApart)
{
    // Zero with decimals and a negative whole number are stored numbers. A comma, a missing digit
    // before the point or an exponent puts a text outside the form.
    EXPECT_TRUE(MetricText::IsNumber("0.00000"));
    EXPECT_TRUE(MetricText::IsNumber("-12"));
    EXPECT_FALSE(MetricText::IsNumber("1,5"));
    EXPECT_FALSE(MetricText::IsNumber(".5"));
    EXPECT_FALSE(MetricText::IsNumber("1e5"));
    EXPECT_FALSE(MetricText::IsNumber("Unknown"));
    EXPECT_EQ(MetricText::DateTimeOf("2023-10-01T23:20:59"), LocalDateTime::FromFields(2023, 10, 1, 23, 20, 59));
    // The whole text has to match: a trailing fraction, a space in place of the T or a month of 13
    // gives an empty optional, not a nearby date.
    EXPECT_EQ(MetricText::DateTimeOf("2023-10-01T23:20:59.000"), std::nullopt);
    EXPECT_EQ(MetricText::DateTimeOf("2023-10-01 23:20:59"), std::nullopt);
    EXPECT_EQ(MetricText::DateTimeOf("2023-13-01T23:20:59"), std::nullopt);
    EXPECT_EQ(MetricText::DateTimeOf("Oct 01, 2023 23:20:59"), std::nullopt);
}

}  // namespace
}  // namespace orbalt
