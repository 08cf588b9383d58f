/*
 * Pins down how NumericItemsManager wraps angles into the range from 0 up to but not including
 * 360, and how it writes wrapped values both into a list of observable items and into a plain
 * vector. Changing an item makes its list announce a change, so the update can be re-entered from
 * a handler, and one test provokes just that.
 */
#include <cmath>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "services/Collections/NumericItemsManager.h"

namespace orbalt {
namespace {

struct AngleCase {
    const char* Name;
    double Input;
    double Expected;
};

// Cases print as their names.
void PrintTo(const AngleCase& value, std::ostream* out) { *out << value.Name; }

class Normalize360Test : public testing::TestWithParam<AngleCase> {};

TEST_P(Normalize360Test, BringsAnAngleIntoTheCircle)
{
    EXPECT_DOUBLE_EQ(NumericItemsManager::Normalize360(GetParam().Input), GetParam().Expected);
}

// -725 is two turns and -5, hence 355. Adding 360 to -1e-20 rounds to exactly 360.0 in a double,
// which lies outside the range, so the expected result is 0.
INSTANTIATE_TEST_SUITE_P(Angles, Normalize360Test,
                         testing::Values(AngleCase{"MinusThirty", -30.0, 330.0}, AngleCase{"FullCircle", 360.0, 0.0},
                                         AngleCase{"TwoTurnsAndFive", 725.0, 5.0},
                                         AngleCase{"JustBelowFull", 359.9, 359.9},
                                         AngleCase{"MinusTwoTurnsAndFive", -725.0, 355.0},
                                         AngleCase{"TinyNegative", -1e-20, 0.0}),
                         [](const testing::TestParamInfo<AngleCase>& info) { return std::string(info.param.Name); });

TEST(NumericItemsManagerTest, NaNAndInfinitiesGiveNaN)
{
    EXPECT_TRUE(std::isnan(NumericItemsManager::Normalize360(std::numeric_limits<double>::quiet_NaN())));
    EXPECT_TRUE(std::isnan(NumericItemsManager::Normalize360(std::numeric_limits<double>::infinity())));
}

TEST(NumericItemsManagerTest, UpdateNormalisesTheItemsAndCopiesThemBackOnce)
{
    NumericItemsManager manager;
    NumericItems items;
    manager.PopulateNumericItems({370.0, -10.0, 45.0, 0.0, 359.999}, items);
    // Starts with a stale entry, so the comparison below also shows that the vector is replaced
    // and not appended to.
    std::vector<double> values{1.0};
    int copies = 0;
    // The owning view model copies the list back on every change, as a study view model does.
    QObject::connect(&items, &ObservableListModel::CollectionChanged, [&] {
        ++copies;
        // This call runs inside the outer update, while later items may still be unwrapped.
        manager.UpdateNumericItems360(items, values);
    });

    manager.UpdateNumericItems360(items, values);

    // 370 becomes 10 and -10 becomes 350; the other three are already in range and stay as they
    // are.
    EXPECT_EQ(values, (std::vector<double>{10.0, 350.0, 45.0, 0.0, 359.999}));
    EXPECT_EQ(items[0]->Value(), 10.0);
    EXPECT_EQ(items[1]->Value(), 350.0);
    EXPECT_EQ(copies, 2);  // each normalised item announced the list; the nested copies were ignored
}

TEST(NumericItemsManagerTest, ContainsValueIsPlainEquality)
{
    NumericItems items;
    NumericItemsManager().PopulateNumericItems({90.0, std::numeric_limits<double>::quiet_NaN()}, items);

    EXPECT_TRUE(NumericItemsManager::ContainsValue(items, 90.0));
    // NaN compares unequal to itself, so it is not found even though the list holds one.
    EXPECT_FALSE(NumericItemsManager::ContainsValue(items, std::numeric_limits<double>::quiet_NaN()));
}

}  // namespace
}  // namespace orbalt
