#include "viewmodels/DegreeListModel.h"

#include <vector>

#include <gtest/gtest.h>

#include "services/Mvvm/RelayCommand.h"

// The entry box's Add and the grid's Delete of an angle list, as the list's commands take them.
namespace orbalt::test {
namespace {

QVariant HighlightedRows(QList<int> rows) { return QVariant::fromValue(rows); }

TEST(DegreeListModelTest, DeleteTakesEveryHighlightedRowAndNeedsOne)
{
    std::vector<double> values{10, 20, 30, 40};
    DegreeListModel arcs(DegreeListRole::Arcs, values, [] { return false; });

    EXPECT_FALSE(arcs.DeleteItemCmd()->CanExecute(QVariant()));
    EXPECT_FALSE(arcs.DeleteItemCmd()->CanExecute(HighlightedRows({})));
    ASSERT_TRUE(arcs.DeleteItemCmd()->CanExecute(HighlightedRows({3, 0, 2})));
    arcs.DeleteItemCmd()->Execute(HighlightedRows({3, 0, 2}));

    EXPECT_EQ(values, std::vector<double>{20});
    EXPECT_EQ(arcs.rowCount(), 1);
}

TEST(DegreeListModelTest, AValueRefusedAsARepeatIsTakenAgainAtTheEndOnceDeleted)
{
    std::vector<double> values;
    DegreeListModel aspects(DegreeListRole::Aspects, values, [] { return false; });
    aspects.AddItemCmd()->Execute(90.0);
    aspects.AddItemCmd()->Execute(45.0);

    EXPECT_FALSE(aspects.AddItemCmd()->CanExecute(90.0));
    aspects.DeleteItemCmd()->Execute(HighlightedRows({0}));
    EXPECT_TRUE(aspects.AddItemCmd()->CanExecute(90.0));
    aspects.AddItemCmd()->Execute(90.0);

    EXPECT_EQ(values, (std::vector<double>{45, 90})) << "appended, not sorted";
}

TEST(DegreeListModelTest, ALockedListTakesNoAddAndNoDelete)
{
    bool locked = true;
    std::vector<double> values{10};
    DegreeListModel hotspots(DegreeListRole::HotspotDegrees, values, [&locked] { return locked; });

    EXPECT_FALSE(hotspots.AddItemCmd()->CanExecute(20.0));
    EXPECT_FALSE(hotspots.DeleteItemCmd()->CanExecute(HighlightedRows({0})));
    EXPECT_EQ(hotspots.RefusalOf(20.0), "The study is locked.");
    EXPECT_FALSE(hotspots.Add(20.0));
    EXPECT_FALSE(hotspots.Remove({0}));
    EXPECT_EQ(values, std::vector<double>{10});

    locked = false;
    EXPECT_TRUE(hotspots.AddItemCmd()->CanExecute(20.0));
    EXPECT_TRUE(hotspots.DeleteItemCmd()->CanExecute(HighlightedRows({0})));
}

}  // namespace
}  // namespace orbalt::test
