#include "viewmodels/BodySelectionList.h"

#include <vector>

#include <gtest/gtest.h>

#include "ephemeris/EphemerisBodiesFactory.h"

namespace orbalt::test {
namespace {

std::vector<int> NumbersOf(const std::vector<Body>& bodies)
{
    std::vector<int> numbers;
    for (const Body& body : bodies)
        numbers.push_back(body.Nbr());
    return numbers;
}

// The study's list holds the ticked bodies in check-list order, whatever order they were
// ticked in: a run and a saved study see the same list for the same ticks.
TEST(BodySelectionListTest, TicksAreWrittenInCheckListOrder)
{
    std::vector<Body> stored;
    BodySelectionList list(BodyListRole::Single, stored, BodyFilter{}, [] { return false; });
    list.Populate(*EphemerisBodiesFactory::Build(CoordinateOrigin::Geocentric), CoordinateOrigin::Geocentric, false);
    ASSERT_GE(list.Count(), 6);

    ASSERT_TRUE(list.SetSelected(5, true));
    ASSERT_TRUE(list.SetSelected(1, true));
    EXPECT_EQ(NumbersOf(stored), (std::vector<int>{list.BodyAt(1).Nbr(), list.BodyAt(5).Nbr()}));

    ASSERT_TRUE(list.SetSelected(QList<int>{4, 0}, true));
    EXPECT_EQ(NumbersOf(stored), (std::vector<int>{list.BodyAt(0).Nbr(), list.BodyAt(1).Nbr(), list.BodyAt(4).Nbr(),
                                                   list.BodyAt(5).Nbr()}));
    ASSERT_TRUE(list.SetSelected(1, false));
    EXPECT_EQ(NumbersOf(stored), (std::vector<int>{list.BodyAt(0).Nbr(), list.BodyAt(4).Nbr(), list.BodyAt(5).Nbr()}));
}

}  // namespace
}  // namespace orbalt::test
