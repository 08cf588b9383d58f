/*
 * Checks which set of date formats a short date pattern selects, and what the enum helpers list
 * and print. The parameterised test passes each pattern to Localization::FormatsFor and compares
 * the five strings it gets back with one of three expected sets. The other tests read fixed
 * positions and counts from EnumItems, so adding or reordering enum members can break them.
 */
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "base/EnumItems.h"
#include "base/Localization.h"
#include "ephemeris/EphemerisEnums.h"
#include "events/EventTypeEnums.h"

namespace orbalt {
namespace {

struct FamilyCase {
    const char* Name;
    std::string ShortDatePattern;
    DateFormats Expected;
};

// Cases print as their names.
void PrintTo(const FamilyCase& value, std::ostream* out) { *out << value.Name; }

class LocalizationFamilyTest : public testing::TestWithParam<FamilyCase> {};

TEST_P(LocalizationFamilyTest, TheFirstLetterOfTheShortDatePatternChoosesTheFamily)
{
    const DateFormats& formats = Localization::FormatsFor(GetParam().ShortDatePattern);
    const DateFormats& expected = GetParam().Expected;

    // The strings are compared one by one, so a failure shows which of them differs and the later
    // checks still run.
    EXPECT_EQ(formats.ShortDateFormat, expected.ShortDateFormat);
    EXPECT_EQ(formats.ShortDateTimeFormat, expected.ShortDateTimeFormat);
    EXPECT_EQ(formats.LongDateFormat, expected.LongDateFormat);
    EXPECT_EQ(formats.LongDateTimeFormat, expected.LongDateTimeFormat);
    EXPECT_EQ(formats.DateMask, expected.DateMask);
}

const DateFormats yearFirst{"yyyy/MM/dd", "yyyy/MM/dd HH:mm:ss", "yyyy MMM dd", "yyyy MMM dd HH:mm:ss", "0000/00/00"};
const DateFormats dayFirst{"dd/MM/yyyy", "dd/MM/yyyy HH:mm:ss", "dd MMM yyyy", "dd MMM yyyy HH:mm:ss", "00/00/0000"};
// Shares its mask with dayFirst, so only the four format strings tell these two sets apart.
const DateFormats monthFirst{"MM/dd/yyyy", "MM/dd/yyyy HH:mm:ss", "MMM dd, yyyy", "MMM dd, yyyy HH:mm:ss",
                             "00/00/0000"};

// The pattern's separator and digit widths do not carry over: "dd.MM.yyyy" gives "dd/MM/yyyy", and
// "M/d/yyyy" gives "MM/dd/yyyy". An empty pattern has no first letter and falls to the month-first
// set.
INSTANTIATE_TEST_SUITE_P(Patterns, LocalizationFamilyTest,
                         testing::Values(FamilyCase{"YearFirstUpperCase", "Y-MM-dd", yearFirst},
                                         FamilyCase{"YearFirst", "yyyy-MM-dd", yearFirst},
                                         FamilyCase{"DayFirstWithPeriods", "dd.MM.yyyy", dayFirst},
                                         FamilyCase{"MonthFirst", "M/d/yyyy", monthFirst},
                                         FamilyCase{"Empty", "", monthFirst}),
                         [](const testing::TestParamInfo<FamilyCase>& info) { return std::string(info.param.Name); });

TEST(EnumItemsTest, HouseSystemsAreListedByValueWithTheirDisplayTexts)
{
    auto items = EnumItems<HouseSystem>::GetItems();

    // ASSERT ends the test here, because the indexes below would read past the end of a list that
    // is too short.
    ASSERT_EQ(items.size(), 11u);
    EXPECT_EQ(items.front().Name(), "Equal (Ascendant)");
    EXPECT_EQ(items[5].Value(), HouseSystem::Porphyry);
    EXPECT_EQ(items[6].Value(), HouseSystem::Placidus);
    EXPECT_EQ(items.back().Name(), "Whole Sign");
}

TEST(EnumItemsTest, MundaneParallelTypesKeepTheirValueOrder)
{
    auto items = EnumItems<EventTypeEnums::MundaneParallelType>::GetItems();

    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].Name(), "All Aspects");
    EXPECT_EQ(items[1].Name(), "Contraparallel Aspects");
    EXPECT_EQ(items[2].Name(), "Parallel Aspects");
}

TEST(EnumItemsTest, DescriptionsOfMembersAndOfUndefinedValues)
{
    // 84 is the value of a defined member and gives its text; 99 belongs to no ZodiacSystem member
    // and gives the number itself.
    EXPECT_EQ(EnumExtensions::GetDescription(static_cast<HouseSystem>(84)), "Topocentric (Polich/Page)");
    EXPECT_EQ(EnumExtensions::GetDescription(static_cast<ZodiacSystem>(99)), "99");
    EXPECT_EQ(EnumExtensions::GetDescription(SolarEclipseType::Annular), "Annular");
    EXPECT_EQ(EnumExtensions::GetDescription(EventTypeEnums::LatitudeExtremumType::LatitudeMaximum),
              "Latitude Maximums");
}

}  // namespace
}  // namespace orbalt
