#include <string>

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "base/Culture.h"
#include "events/SentenceText.h"

namespace orbalt {
namespace {

Culture German()
{
    Culture culture = test::DecimalCommaCulture();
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

TEST(SentenceTextTest, WritesItsFieldsInOneFormWhateverTheCulture)
{
    for (const Culture& culture : {Culture::Invariant(), German(), Swedish()}) {
        CultureScope scope(culture);
        EXPECT_EQ(SentenceText::Number(-4.99912, "0.000"), "{-4.999}") << culture.Name;
        EXPECT_EQ(SentenceText::Integer(12), "{12}") << culture.Name;
        EXPECT_EQ(SentenceText::DateTime(LocalDateTime::FromFields(2024, 6, 14, 9, 5, 7, 999)),
                  "{2024-06-14T09:05:07}")
            << culture.Name;
        EXPECT_EQ(SentenceText::Field("10.034"), "{10.034}") << culture.Name;
    }
}

struct ShownCase {
    const char* name;
    const char* sentence;
    const char* english;
    const char* german;
    const char* swedish;
};

class SentenceTextShownTest : public testing::TestWithParam<ShownCase> {};

// Each field reads as the culture writes its numbers and dates; every other text, braces that
// hold no stored value included, stands as it is.
TEST_P(SentenceTextShownTest, ShowsTheFieldsInTheReadersCulture)
{
    const ShownCase& c = GetParam();
    EXPECT_EQ(SentenceText::Shown(c.sentence, Culture::Invariant()), c.english);
    EXPECT_EQ(SentenceText::Shown(c.sentence, German()), c.german);
    EXPECT_EQ(SentenceText::Shown(c.sentence, Swedish()), c.swedish);
}

INSTANTIATE_TEST_SUITE_P(
    Sentences, SentenceTextShownTest,
    testing::Values(
        ShownCase{"Negative", "Mercury reaches a minimum latitude of {-4.999}° at 09°Ari12'D.",
                  "Mercury reaches a minimum latitude of -4.999° at 09°Ari12'D.",
                  "Mercury reaches a minimum latitude of -4,999° at 09°Ari12'D.",
                  "Mercury reaches a minimum latitude of \xE2\x88\x92" "4,999° at 09°Ari12'D."},
        ShownCase{"PeriodAndMoment", "→ {10.034} days → on {2024-04-11T22:14:00} → {14.125} days",
                  "→ 10.034 days → on Apr 11, 2024 22:14:00 → 14.125 days",
                  "→ 10,034 days → on 11 Apr. 2024 22:14:00 → 14,125 days",
                  "→ 10,034 days → on 2024 apr. 11 22:14:00 → 14,125 days"},
        ShownCase{"WholeNumber", "ingresses natal House number {10}.", "ingresses natal House number 10.",
                  "ingresses natal House number 10.", "ingresses natal House number 10."},
        ShownCase{"NoFields", "Transiting Mars 15°Ari23'D stations direct.",
                  "Transiting Mars 15°Ari23'D stations direct.", "Transiting Mars 15°Ari23'D stations direct.",
                  "Transiting Mars 15°Ari23'D stations direct."},
        ShownCase{"BracesOfNoValue", "{a} {1,5} {2024-02-30T00:00:00} {} {{2.5}} {3.5",
                  "{a} {1,5} {2024-02-30T00:00:00} {} {2.5} {3.5", "{a} {1,5} {2024-02-30T00:00:00} {} {2,5} {3.5",
                  "{a} {1,5} {2024-02-30T00:00:00} {} {2,5} {3.5"}),
    [](const testing::TestParamInfo<ShownCase>& info) { return std::string(info.param.name); });

TEST(SentenceTextTest, TellsWhetherASentenceHoldsFields)
{
    EXPECT_TRUE(SentenceText::HasFields("of {-4.999}°"));
    EXPECT_FALSE(SentenceText::HasFields("Transiting Mars 15°Ari23'D stations direct."));
    EXPECT_FALSE(SentenceText::HasFields("{a} {1,5}"));
    // A text in no stored form is no field.
    EXPECT_EQ(SentenceText::Field("Unknown"), "Unknown");
    EXPECT_EQ(SentenceText::Field("10,034"), "10,034");
}

}  // namespace
}  // namespace orbalt
