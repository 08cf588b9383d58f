#include <vector>

#include <gtest/gtest.h>

#include <QHeaderView>

#include "ViewModels/DegreeListModel.h"
#include "Views/NumericDataGrid.h"
#include "controls/NumericTextBox.h"

namespace orbalt {
namespace {

class NumericDataGridTest : public testing::Test {
protected:
    std::vector<double> values{0.0, 90.0, 180.0};
    bool locked = false;
    DegreeListModel list{DegreeListRole::Aspects, values, [this] { return locked; }};
    NumericDataGrid grid{QStringLiteral("Aspects")};

    void SetUp() override { grid.SetItemsSource(&list); }

    bool EditCell(int row, const QVariant& value)
    {
        return grid.Grid()->model()->setData(grid.Grid()->model()->index(row, 0), value, Qt::EditRole);
    }
};

TEST_F(NumericDataGridTest, ShowsTheListUnderItsTitle)
{
    EXPECT_EQ(grid.Grid()->model()->headerData(0, Qt::Horizontal).toString(), "Aspects");
    EXPECT_EQ(grid.Grid()->model()->rowCount(), 3);
    EXPECT_TRUE(grid.Grid()->model()->flags(grid.Grid()->model()->index(0, 0)) & Qt::ItemIsEditable);
}

// A cell edit goes through the entry box's rules; a refused edit keeps the old value.
struct EditCase {
    const char* Name;
    QVariant Value;
    bool Accepted;
    double Stored;
};

class NumericDataGridEditTest : public NumericDataGridTest, public testing::WithParamInterface<EditCase> {};

TEST_P(NumericDataGridEditTest, AnEditFollowsTheListsRules)
{
    EXPECT_EQ(EditCell(1, GetParam().Value), GetParam().Accepted);
    EXPECT_EQ(values[1], GetParam().Stored);
    EXPECT_EQ(values.size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Cases, NumericDataGridEditTest,
                         testing::Values(EditCase{"ANewAngle", 120.0, true, 120.0},
                                         EditCase{"NormalisedIntoATurn", 450.0, true, 90.0},
                                         EditCase{"NegativeNormalised", -60.0, true, 300.0},
                                         EditCase{"DuplicateOfAnotherRow", 180.0, false, 90.0},
                                         EditCase{"NotANumber", QStringLiteral("abc"), false, 90.0},
                                         EditCase{"Infinite", std::numeric_limits<double>::infinity(), false, 90.0}),
                         [](const testing::TestParamInfo<EditCase>& info) { return std::string(info.param.Name); });

TEST_F(NumericDataGridTest, TheEntryBoxAddsTheHeaderSortsAndNothingChangesWhileLocked)
{
    grid.EntryBox()->SetNumber(45.0);
    EXPECT_TRUE(grid.AddEntry());
    EXPECT_EQ(values, (std::vector<double>{0.0, 90.0, 180.0, 45.0}));
    grid.EntryBox()->SetNumber(90.0);
    EXPECT_FALSE(grid.AddEntry()) << "a value already in the list";
    emit grid.Grid()->horizontalHeader()->sectionClicked(0);
    EXPECT_EQ(values, (std::vector<double>{0.0, 45.0, 90.0, 180.0}));

    locked = true;
    grid.SetIsLocked(true);
    EXPECT_FALSE(grid.Grid()->model()->flags(grid.Grid()->model()->index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_FALSE(EditCell(0, 10.0));
    grid.EntryBox()->SetNumber(30.0);
    EXPECT_FALSE(grid.AddEntry());
    grid.Grid()->selectRow(0);
    grid.DeleteSelected();
    EXPECT_EQ(values, (std::vector<double>{0.0, 45.0, 90.0, 180.0}));
}

}  // namespace
}  // namespace orbalt
