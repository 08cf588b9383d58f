/*
 * Checks sentences that carry their numbers and moments as fields, a stored value between braces,
 * so that one saved sentence can be read in different cultures. The writing side puts values into
 * braces in a form that does not depend on the current culture; Shown then replaces each field
 * with the text of the culture it is given and drops that field's braces. HasFields asks whether
 * there is anything to replace, while IsReadable asks the stricter question whether every brace
 * belongs to a known field. The last group feeds millions of braces through the scan.
 */
#include <cstddef>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "base/Culture.h"
#include "events/SentenceText.h"

namespace orbalt {
namespace {

Culture German()
{
    // The short date pattern stays as DecimalCommaCulture gives it; the day-first "11 Apr. 2024"
    // expected below rests on that.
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
        // The braces go around the finished number, sign included, so the minus is part of the
        // field and can later be replaced by the reader's own.
        EXPECT_EQ(SentenceText::Number(-4.99912, "0.000"), "{-4.999}") << culture.Name;
        EXPECT_EQ(SentenceText::Integer(12), "{12}") << culture.Name;
        EXPECT_EQ(SentenceText::DateTime(LocalDateTime::FromFields(2024, 6, 14, 9, 5, 7, 999)),
                  "{2024-06-14T09:05:07}")
            << culture.Name;
        // Field takes a value that is already text in the stored form and only adds the braces.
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

// In BracesOfNoValue only the inner pair of "{{2.5}}" is a field: it becomes "2,5" for a German
// reader and the outer pair stays, giving "{2,5}". The open "{3.5" keeps its point because nothing
// closes it. The degree signs of a position such as 09°Ari12'D lie outside any field, so no
// culture changes them.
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
    // Braces alone make no field; what they hold must be a stored value, and "1,5" with its comma
    // is not one.
    EXPECT_FALSE(SentenceText::HasFields("{a} {1,5}"));
    // A text in no stored form is no field.
    EXPECT_EQ(SentenceText::Field("Unknown"), "Unknown");
    // A number already written for a comma culture gets no braces, so Shown will later leave it as
    // it stands.
    EXPECT_EQ(SentenceText::Field("10,034"), "10,034");
}

// Only a sentence whose every brace belongs to a field this program reads can be filled
// whole; any other (another writer's) is not, and neither is one without fields.
struct ReadableCase {
    const char* name;
    const char* sentence;
    bool readable;
};

// gtest finds this overload through the namespace of the type. Without it a case would be printed
// as raw bytes, which here include pointer values.
void PrintTo(const ReadableCase& c, std::ostream* os) { *os << c.name; }

class SentenceTextReadableTest : public testing::TestWithParam<ReadableCase> {};

TEST_P(SentenceTextReadableTest, OnlyASentenceOfKnownFieldsCanBeFilledWhole)
{
    EXPECT_EQ(SentenceText::IsReadable(GetParam().sentence), GetParam().readable);
}

// One bad brace spoils the whole sentence, even beside good fields: "{2.5} {3.5" is not readable,
// although Shown still fills its first field. The same goes for "{{2.5}}", where the outer pair
// belongs to no field, and for a moment with an offset such as "+02:00", which is not in the
// stored form.
INSTANTIATE_TEST_SUITE_P(
    Sentences, SentenceTextReadableTest,
    testing::Values(ReadableCase{"Fields", "→ {10.034} days → on {2024-04-11T22:14:00} at {-4.999}°", true},
                    ReadableCase{"OneField", "{12}", true},
                    ReadableCase{"PlainWords", "Transiting Mars 15°Ari23'D stations direct.", false},
                    ReadableCase{"Empty", "", false},
                    ReadableCase{"AName", "{abc} was seen", false},
                    ReadableCase{"Nothing", "{}", false},
                    ReadableCase{"AHugeNumber", "{1e999}", false},
                    ReadableCase{"ADecimalComma", "{1,5}", false},
                    ReadableCase{"ADateThatCannotBe", "on {2024-02-30T00:00:00}", false},
                    ReadableCase{"AFieldOfANewerForm", "after {10.034} days on {2024-04-11T05:00:00+02:00}", false},
                    ReadableCase{"AFieldInBraces", "{{2.5}}", false},
                    ReadableCase{"ABraceLeftOpen", "{2.5} {3.5", false},
                    ReadableCase{"ABraceThatClosesNothing", "{2.5} }", false}),
    [](const testing::TestParamInfo<ReadableCase>& info) { return std::string(info.param.name); });

// A sentence costs its length to read whatever braces it holds: millions of opening braces
// before one closing brace (each "{" once looked on to the "}", which took minutes) read as
// they stand, and a value at the end is still a field.
constexpr std::size_t ManyBraces = 8'000'000;

struct LongSentenceCase {
    const char* name;
    // The sentence: `before`, ManyBraces opening braces, `after`.
    const char* before;
    // Follows the braces directly, so a value at its start is opened by the last of them.
    const char* after;
    // As a decimal-comma reader sees it: `shownBefore`, the braces less those that open a
    // field, `shownAfter`.
    const char* shownBefore;
    // Counts how many of the ManyBraces braces vanish when shown. It is 1 for "2.5}", whose
    // opening brace is the last of the run, and 0 for "{-1}", which brings its own.
    std::size_t bracesOpeningFields;
    const char* shownAfter;
    bool hasFields;
};

void PrintTo(const LongSentenceCase& c, std::ostream* os) { *os << c.name; }

class SentenceTextLongTest : public testing::TestWithParam<LongSentenceCase> {};

TEST_P(SentenceTextLongTest, ReadsInTheTimeOfItsLength)
{
    const LongSentenceCase& c = GetParam();
    // The text is built here and not kept in the case, so the table holds only the short ends.
    const std::string sentence = c.before + std::string(ManyBraces, '{') + c.after;
    const std::string shown = c.shownBefore + std::string(ManyBraces - c.bracesOpeningFields, '{') + c.shownAfter;
    EXPECT_EQ(SentenceText::HasFields(sentence), c.hasFields);
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print both texts, millions of characters
    // each, on a failure. No time limit is asserted: a slow scan shows as a long run.
    EXPECT_TRUE(SentenceText::Shown(sentence, German()) == shown);
}

// With "2.5}" after the run, 7,999,999 braces remain in front of "2,5". With "{2.5}" before and
// "{-1}" after it, both ends are filled and all 8,000,000 braces between them stay.
INSTANTIATE_TEST_SUITE_P(
    Sentences, SentenceTextLongTest,
    testing::Values(LongSentenceCase{"OpenBraces", "", "}", "", 0, "}", false},
                    LongSentenceCase{"OpenBracesAroundAValue", "", "2.5}", "", 1, "2,5", true},
                    LongSentenceCase{"OpenBracesBetweenFields", "{2.5}", "{-1}", "2,5", 0, "-1", true}),
    [](const testing::TestParamInfo<LongSentenceCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orbalt
