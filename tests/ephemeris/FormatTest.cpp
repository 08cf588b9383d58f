#include "ephemeris/Format.h"

#include <cstddef>
#include <cstdio>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "base/Culture.h"
#include "base/TypedNumber.h"

namespace orbalt {
namespace {

const char* const Signs[] = {"Ari", "Tau", "Gem", "Can", "Leo", "Vir", "Lib", "Sco", "Sag", "Cap", "Aqu", "Pis"};

// The sign position of a longitude typed with two decimals, worked out on the typed digits
// alone: `hundredths` is the longitude in hundredths of a degree, and the minutes are the
// hundredths of the degree times 60 / 100, cut.
std::string TypedSignPosition(int hundredths)
{
    const int inSign = hundredths % 3000;
    const int minutes = inSign % 100 * 60 / 100;
    char text[32];
    std::snprintf(text, sizeof text, "%02d\xC2\xB0%s%02d'", inSign / 100, Signs[hundredths / 3000], minutes);
    return text;
}

TEST(SignPositionTest, EveryLongitudeTypedWithTwoDecimalsShowsTheMinutesTyped)
{
    // As given, as the event columns give it (rounded to five places first), and with a
    // direction letter: every form goes through the one cut.
    const struct {
        const char* Name;
        std::string (*Shown)(double degree);
        const char* Letter;
    } forms[] = {
        {"as given", [](double degree) { return Format::SignPositionNoDirection(degree); }, ""},
        {"rounded to five places",
         [](double degree) { return Format::SignPositionNoDirection(Format::Longitude(degree)); }, ""},
        {"with a direction", [](double degree) { return Format::SignPosition(degree, 1.0); }, "D"},
    };
    int wrong[std::size(forms)] = {};
    std::string first[std::size(forms)];
    for (int hundredths = 0; hundredths < 36000; ++hundredths) {
        char typed[16];
        std::snprintf(typed, sizeof typed, "%d.%02d", hundredths / 100, hundredths % 100);
        const std::optional<double> degree = TypedNumber::Parse(typed, Culture::Invariant());
        ASSERT_TRUE(degree.has_value()) << typed;
        const std::string expected = TypedSignPosition(hundredths);
        for (std::size_t f = 0; f < std::size(forms); ++f) {
            const std::string shown = forms[f].Shown(*degree);
            if (shown != expected + forms[f].Letter && wrong[f]++ == 0)
                first[f] = std::string(typed) + " shows " + shown + ", not " + expected + forms[f].Letter;
        }
    }
    for (std::size_t f = 0; f < std::size(forms); ++f)
        EXPECT_EQ(wrong[f], 0) << forms[f].Name << ": " << first[f];
}

// Positions that are not typed are still cut: a longitude a thousandth of a second of arc
// short of a minute shows the minute before it.
struct CutCase {
    const char* Name;
    double Longitude;
    const char* Expected;
};

void PrintTo(const CutCase& c, std::ostream* os) { *os << c.Name; }

class SignPositionCutTest : public testing::TestWithParam<CutCase> {};

TEST_P(SignPositionCutTest, ShowsTheMinuteTheLongitudeHasReached)
{
    EXPECT_EQ(Format::SignPositionNoDirection(GetParam().Longitude), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Longitudes, SignPositionCutTest,
    testing::Values(CutCase{"TypedInMinutes", 116.35, "26\xC2\xB0" "Can21'"},
                    CutCase{"AThousandthOfASecondShort", 116.35 - 1.0 / 3600000.0, "26\xC2\xB0" "Can20'"},
                    CutCase{"FiftyNineSecondsIn", 116.35 + 59.0 / 3600.0, "26\xC2\xB0" "Can21'"},
                    CutCase{"AThousandthOfASecondShortOfTheNextSign", 30.0 - 1.0 / 3600000.0, "29\xC2\xB0" "Ari59'"},
                    CutCase{"TypedAtASign", 30.0, "00\xC2\xB0" "Tau00'"},
                    CutCase{"AHairShortOfAFullTurn", 360.0 - 1e-12, "00\xC2\xB0" "Ari00'"},
                    CutCase{"AThousandthOfASecondShortOfAFullTurn", 360.0 - 1.0 / 3600000.0, "29\xC2\xB0" "Pis59'"}),
    [](const testing::TestParamInfo<CutCase>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace orbalt
