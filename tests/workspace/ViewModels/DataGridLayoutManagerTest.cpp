/*
 * Checks that a study's column order and visibility survive the trip from a grid into the study's
 * layout, through a JSON default file, and back onto another grid. The tests arrange an in-memory
 * grid, hand it to a DataGridLayoutManager, and then compare a fresh grid, the study's layout or
 * its dirty flag. Managers are built on a temporary folder, so the default file is the only thing
 * that two managers in one test share. A study's own layout is consulted first, and the saved
 * default fills in when that layout is empty.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "services/Files/FileStore.h"
#include "support/Await.h"
#include "workspace/StudyTestSupport.h"
#include "workspace/ViewModels/DataGridLayoutManager.h"
#include "workspace/ViewModels/IEventsGrid.h"

namespace orbalt::test {
namespace {

// A grid whose display order behaves as a table header's: moving a column shifts the others.
class FakeGrid final : public IEventsGrid {
public:
    explicit FakeGrid(QStringList identifiers) : identifiers_(std::move(identifiers))
    {
        for (int i = 0; i < identifiers_.size(); ++i)
            order_.push_back(i);
        visible_.assign(static_cast<std::size_t>(identifiers_.size()), true);
    }
    int ColumnCount() const override { return static_cast<int>(identifiers_.size()); }
    QString ColumnIdentifier(int column) const override { return identifiers_[column]; }
    int DisplayIndex(int column) const override
    {
        // The position in order_ is the display index, so it is searched for, not stored.
        return static_cast<int>(std::find(order_.begin(), order_.end(), column) - order_.begin());
    }
    void SetDisplayIndex(int column, int displayIndex) override
    {
        // Erasing comes first, so the target counts places among the remaining columns and the
        // clamp uses the shortened size. With five columns, moving column 4 to 0 gives 4,0,1,2,3;
        // index 4 is the highest accepted and puts a column last.
        order_.erase(order_.begin() + DisplayIndex(column));
        order_.insert(order_.begin() + std::clamp(displayIndex, 0, static_cast<int>(order_.size())), column);
    }
    bool IsColumnVisible(int column) const override { return visible_[static_cast<std::size_t>(column)]; }
    void SetColumnVisible(int column, bool visible) override { visible_[static_cast<std::size_t>(column)] = visible; }
    // The identifiers in display order.
    QStringList Shown() const
    {
        QStringList shown;
        for (int column : order_)
            shown.append(identifiers_[column]);
        return shown;
    }

private:
    QStringList identifiers_;
    // Holds column numbers by display position, each exactly once; a move must put back the column
    // it takes out.
    std::vector<int> order_;
    // Indexed by column number, not display position, so moving a column leaves its visibility
    // alone.
    std::vector<bool> visible_;
};

// The tests address columns by their position here: 1 is EventTypeName and 4 is EventMetrics[2].
const QStringList Columns{"DateTime", "EventTypeName", "EventMetrics[0]", "EventMetrics[1]", "EventMetrics[2]"};

class DataGridLayoutManagerTest : public ::testing::Test {
protected:
    std::unique_ptr<ScriptedStudyViewModel> NewStudy()
    {
        return std::make_unique<ScriptedStudyViewModel>(std::make_shared<ScriptedStudy>(), recording.Bundle());
    }
    // Created anew for each test and deleted with it, so a default saved by one test cannot reach
    // another.
    QTemporaryDir folder;
    RecordingServices recording;
};

TEST_F(DataGridLayoutManagerTest, ACapturedArrangementComesBackOnAFreshGrid)
{
    auto study = NewStudy();
    DataGridLayoutManager manager("ScriptedDataGridLayout", folder.path());
    // Every arrangement of three moves, captured and applied again, gives the same order.
    for (int a = 0; a < 5; ++a)
        for (int b = 0; b < 5; ++b) {
            FakeGrid grid(Columns);
            // For a=0, b=1 the moves give 1,2,3,4,0, then the same again, then 2,3,1,4,0.
            grid.SetDisplayIndex(a, 4);
            grid.SetDisplayIndex(b, 0);
            grid.SetDisplayIndex((a + b) % 5, 2);
            grid.SetColumnVisible(b, false);
            // The study is shared by all 25 passes, so each save has to replace the arrangement of
            // the pass before.
            manager.SaveLayout(grid, *study);
            FakeGrid fresh(Columns);
            Await(manager.ApplyLayoutAsync(*study, fresh));
            EXPECT_EQ(fresh.Shown(), grid.Shown()) << a << "," << b;
            EXPECT_FALSE(fresh.IsColumnVisible(b));
        }
}

TEST_F(DataGridLayoutManagerTest, WithoutADefaultFileANewStudyKeepsTheFormOrderAndStaysClean)
{
    auto study = NewStudy();
    DataGridLayoutManager manager("ScriptedDataGridLayout", folder.path());
    FakeGrid grid(Columns);
    Await(manager.ApplyLayoutAsync(*study, grid));
    EXPECT_EQ(grid.Shown(), Columns);
    EXPECT_TRUE(study->DataGridLayout().IsEmpty());
    EXPECT_FALSE(study->IsDirty());
}

TEST_F(DataGridLayoutManagerTest, ASavedDefaultReachesANewStudyInANewForm)
{
    {
        // This manager ends with the block, so the one below can learn of the default only from
        // the file.
        DataGridLayoutManager manager("ScriptedDataGridLayout", folder.path());
        FakeGrid grid(Columns);
        grid.SetDisplayIndex(4, 0);
        grid.SetColumnVisible(1, false);
        Await(manager.SaveDefaultLayoutAsync(grid));
    }
    const auto text = FileStore::ReadAll(folder.filePath("ScriptedDataGridLayout.json"));
    ASSERT_TRUE(text);
    // Pins the CRLF line ends and the two-space indent. DateTime is the first entry although
    // EventMetrics[2] is displayed first, so entries do not follow display order.
    EXPECT_TRUE(text->startsWith("{\r\n  \"ColumnLayouts\": [\r\n    {\r\n      \"Identifier\": \"DateTime\","));

    auto study = NewStudy();
    DataGridLayoutManager manager("ScriptedDataGridLayout", folder.path());
    FakeGrid grid(Columns);
    Await(manager.ApplyLayoutAsync(*study, grid));
    EXPECT_EQ(grid.Shown().front(), "EventMetrics[2]");
    EXPECT_FALSE(grid.IsColumnVisible(1));
    // The default is copied into the study's own layout, which marks it dirty.
    EXPECT_EQ(study->DataGridLayout().ColumnLayouts().size(), 5u);
    EXPECT_TRUE(study->IsDirty());
}

TEST_F(DataGridLayoutManagerTest, ApplyDefaultLeavesTheStudysOwnLayoutEmpty)
{
    auto study = NewStudy();
    DataGridLayoutManager manager("ScriptedDataGridLayout", folder.path());
    FakeGrid saved(Columns);
    saved.SetDisplayIndex(0, 4);
    Await(manager.SaveDefaultLayoutAsync(saved));
    FakeGrid grid(Columns);
    // Gives the study a layout of its own in form order, so the default has something to override
    // and clear.
    manager.SaveLayout(grid, *study);
    EXPECT_TRUE(Await(manager.ApplyDefaultLayout(grid, *study)));
    EXPECT_EQ(grid.Shown().back(), "DateTime");
    EXPECT_TRUE(study->DataGridLayout().IsEmpty());
}

TEST_F(DataGridLayoutManagerTest, ApplyDefaultWithoutASavedDefaultKeepsTheStudysLayoutAndSaysSo)
{
    auto study = NewStudy();
    DataGridLayoutManager manager("ScriptedDataGridLayout", folder.path());
    FakeGrid grid(Columns);
    grid.SetDisplayIndex(0, 4);
    grid.SetColumnVisible(2, false);
    manager.SaveLayout(grid, *study);
    // A copy, so the later comparison is with the entries as they stood before the call.
    const auto before = study->DataGridLayout().ColumnLayouts();
    // Resets the flag after SaveLayout, so the last check speaks for ApplyDefaultLayout alone.
    study->SetIsDirty(false);

    EXPECT_FALSE(Await(manager.ApplyDefaultLayout(grid, *study)));
    EXPECT_EQ(study->DataGridLayout().ColumnLayouts(), before);
    EXPECT_EQ(grid.Shown().back(), "DateTime");
    EXPECT_FALSE(grid.IsColumnVisible(2));
    EXPECT_FALSE(study->IsDirty());
}

TEST_F(DataGridLayoutManagerTest, TheDefaultFileIsReadOnceAndUnknownEntriesAreIgnored)
{
    const QString path = folder.filePath("ScriptedDataGridLayout.json");
    // Both entries claim display index 0, but the first names no column of the grid, so only
    // EventMetrics[1] can take the front.
    FileStore::WriteAll(path, QByteArray(DataGridLayoutManager::WriteLayout(
                                             {{"Nowhere", 0, false}, {"EventMetrics[1]", 0, true}})
                                             .c_str()));
    DataGridLayoutManager manager("ScriptedDataGridLayout", folder.path());
    auto first = NewStudy();
    Await(manager.AssignDefaultLayoutAsync(*first));
    // The unknown entry is still copied into the study; it is passed over only when a grid is
    // arranged.
    ASSERT_EQ(first->DataGridLayout().ColumnLayouts().size(), 2u);

    // Read again, this content would count as no default, so two entries in the second study show
    // that the manager kept its first reading.
    FileStore::WriteAll(path, QByteArray("null"));
    auto second = NewStudy();
    Await(manager.AssignDefaultLayoutAsync(*second));
    EXPECT_EQ(second->DataGridLayout().ColumnLayouts().size(), 2u);

    FakeGrid grid(Columns);
    // The temporary study lives until the end of the full expression, so it outlasts the awaited
    // task.
    Await(manager.ApplyLayoutAsync(*NewStudy(), grid));
    EXPECT_EQ(grid.Shown().front(), "EventMetrics[1]");
}

TEST_F(DataGridLayoutManagerTest, AFileHoldingNullIsNoDefaultAndABrokenFileFailsTheCaller)
{
    const QString path = folder.filePath("ScriptedDataGridLayout.json");
    FileStore::WriteAll(path, QByteArray("null"));
    auto study = NewStudy();
    DataGridLayoutManager manager("ScriptedDataGridLayout", folder.path());
    Await(manager.AssignDefaultLayoutAsync(*study));
    EXPECT_TRUE(study->DataGridLayout().IsEmpty());

    FileStore::WriteAll(path, QByteArray("{\"ColumnLayouts\": [ {"));
    // A new manager, because one that has already read the file need not look at it again.
    DataGridLayoutManager broken("ScriptedDataGridLayout", folder.path());
    EXPECT_ANY_THROW(Await(broken.AssignDefaultLayoutAsync(*study)));
}

TEST_F(DataGridLayoutManagerTest, AnyChangeOfTheStudysLayoutMarksItDirtyButReadingOneDoesNot)
{
    auto study = NewStudy();
    study->LoadDataGridLayout({{"DateTime", 1, true}});
    EXPECT_FALSE(study->IsDirty());
    auto other = NewStudy();
    // The layout is already empty here, so the mark comes from the call itself and not from a
    // difference in content.
    other->DataGridLayout().Clear();
    EXPECT_TRUE(other->IsDirty());
}

}  // namespace
}  // namespace orbalt::test
