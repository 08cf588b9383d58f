#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "base/Errors.h"
#include "documents/GridLayoutJson.h"

#include "services/Files/FileStore.h"
#include "services/Files/StampedFile.h"
#include "support/Await.h"
#include "support/ErrorSinkRecorder.h"
#include "support/ReadOnlyFile.h"
#include "support/SaveCutShort.h"
#include "workspace/StudyTestSupport.h"
#include "viewmodels/DataGridLayoutManager.h"
#include "viewmodels/IEventsGrid.h"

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
        return static_cast<int>(std::find(order_.begin(), order_.end(), column) - order_.begin());
    }
    void SetDisplayIndex(int column, int displayIndex) override
    {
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
    std::vector<int> order_;
    std::vector<bool> visible_;
};

// A grid that records what the manager asks of it, in order.
class RecordingGrid final : public IEventsGrid {
public:
    explicit RecordingGrid(QStringList identifiers) : grid_(std::move(identifiers)) {}
    int ColumnCount() const override { return grid_.ColumnCount(); }
    QString ColumnIdentifier(int column) const override { return grid_.ColumnIdentifier(column); }
    int DisplayIndex(int column) const override { return grid_.DisplayIndex(column); }
    void SetDisplayIndex(int column, int displayIndex) override
    {
        Calls.append(QStringLiteral("%1 at %2").arg(column).arg(displayIndex));
        grid_.SetDisplayIndex(column, displayIndex);
    }
    bool IsColumnVisible(int column) const override { return grid_.IsColumnVisible(column); }
    void SetColumnVisible(int column, bool visible) override
    {
        Calls.append(QStringLiteral("%1 %2").arg(column).arg(visible ? "shown" : "hidden"));
        grid_.SetColumnVisible(column, visible);
    }
    QStringList Calls;

private:
    FakeGrid grid_;
};

const QStringList Columns{"DateTime", "EventTypeName", "EventMetrics[0]", "EventMetrics[1]", "EventMetrics[2]"};

class DataGridLayoutManagerTest : public ::testing::Test {
protected:
    std::unique_ptr<ScriptedStudyViewModel> NewStudy()
    {
        return std::make_unique<ScriptedStudyViewModel>(std::make_shared<ScriptedStudy>(), recording.Bundle());
    }
    void TearDown() override
    {
        FileStore::SetBeforeReplaceHookForTesting({});
        StampedFile::SetSettleHookForTesting({});
        StampedFile::SetSettleLooksForTesting(0);
    }
    // The grid's arrangement as a save stores it.
    static std::optional<std::vector<ColumnLayout>> CaptureOf(const FakeGrid& grid)
    {
        return DataGridLayoutManager::ReadLayout(DataGridLayoutManager::WriteLayout(Captured(grid)));
    }
    static std::vector<ColumnLayout> Captured(const FakeGrid& grid)
    {
        std::vector<ColumnLayout> layouts;
        for (int column = 0; column < grid.ColumnCount(); ++column)
            layouts.push_back({grid.ColumnIdentifier(column), grid.DisplayIndex(column), grid.IsColumnVisible(column)});
        return layouts;
    }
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
            grid.SetDisplayIndex(a, 4);
            grid.SetDisplayIndex(b, 0);
            grid.SetDisplayIndex((a + b) % 5, 2);
            grid.SetColumnVisible(b, false);
            manager.SaveLayout(grid, *study);
            FakeGrid fresh(Columns);
            Await(manager.ApplyLayoutAsync(*study, fresh));
            EXPECT_EQ(fresh.Shown(), grid.Shown()) << a << "," << b;
            EXPECT_FALSE(fresh.IsColumnVisible(b));
        }
}

TEST_F(DataGridLayoutManagerTest, SavingWalksTheColumnsInTheirOwnOrderAndStoresTheirDisplayIndexes)
{
    auto study = NewStudy();
    DataGridLayoutManager manager("ScriptedDataGridLayout", folder.path());
    // The second column has no identifier and takes no part.
    FakeGrid grid({"DateTime", "", "EventTypeName", "EventMetrics[0]"});
    grid.SetDisplayIndex(3, 0);
    grid.SetDisplayIndex(0, 3);
    grid.SetColumnVisible(2, false);
    ASSERT_EQ(grid.Shown(), (QStringList{"EventMetrics[0]", "", "EventTypeName", "DateTime"}));
    manager.SaveLayout(grid, *study);
    EXPECT_EQ(study->DataGridLayout().ColumnLayouts(),
              (std::vector<ColumnLayout>{{"DateTime", 3, true}, {"EventTypeName", 2, false}, {"EventMetrics[0]", 0, true}}));
}

TEST_F(DataGridLayoutManagerTest, EveryArrangementOfFiveColumnsComesBackWhateverTheOrderOfTheStoredEntries)
{
    // Applying the entries in the stored (column) order would misplace many arrangements: for
    // the display order 3, 2, 0, 1 of four columns, placing column 0 at 2 and then column 1 at 3
    // pushes column 0 back to 1. Each arrangement must come back from a saved layout, and from
    // the same entries in reversed order, as a hand-edited file may hold them.
    auto study = NewStudy();
    DataGridLayoutManager manager("ScriptedDataGridLayout", folder.path());
    std::vector<int> order(static_cast<std::size_t>(Columns.size()));
    std::iota(order.begin(), order.end(), 0);
    int arrangements = 0;
    do {
        FakeGrid grid(Columns);
        for (std::size_t place = 0; place < order.size(); ++place)
            grid.SetDisplayIndex(order[place], static_cast<int>(place));
        grid.SetColumnVisible(order.front(), false);
        ASSERT_EQ(grid.DisplayIndex(order.back()), static_cast<int>(order.size()) - 1);
        manager.SaveLayout(grid, *study);
        FakeGrid fresh(Columns);
        Await(manager.ApplyLayoutAsync(*study, fresh));
        EXPECT_EQ(fresh.Shown(), grid.Shown()) << arrangements;
        EXPECT_FALSE(fresh.IsColumnVisible(order.front()));

        std::vector<ColumnLayout> reversed = study->DataGridLayout().ColumnLayouts();
        std::reverse(reversed.begin(), reversed.end());
        study->DataGridLayout().Assign(reversed);
        FakeGrid again(Columns);
        Await(manager.ApplyLayoutAsync(*study, again));
        EXPECT_EQ(again.Shown(), grid.Shown()) << arrangements;
        ++arrangements;
    } while (std::next_permutation(order.begin(), order.end()));
    EXPECT_EQ(arrangements, 120);
}

TEST_F(DataGridLayoutManagerTest, ApplyingSetsPlaceThenVisibilityOnTheFirstMatchingColumnAndLeavesTheRestAlone)
{
    auto study = NewStudy();
    DataGridLayoutManager manager("ScriptedDataGridLayout", folder.path());
    // Two columns share an identifier: the first takes the entry. The last column has no entry
    // and keeps its hidden state; the entry without a column is passed over.
    RecordingGrid grid({"DateTime", "EventMetrics[0]", "EventMetrics[0]", "EventMetrics[1]"});
    grid.SetColumnVisible(3, false);
    grid.Calls.clear();
    study->DataGridLayout().Assign({{"EventMetrics[0]", 0, false}, {"Nowhere", 1, true}, {"DateTime", 2, true}});
    Await(manager.ApplyLayoutAsync(*study, grid));
    EXPECT_EQ(grid.Calls, (QStringList{"1 at 0", "1 hidden", "0 at 2", "0 shown"}));
    EXPECT_FALSE(grid.IsColumnVisible(3));
    EXPECT_TRUE(grid.IsColumnVisible(2));
    EXPECT_EQ(grid.DisplayIndex(0), 2);
    EXPECT_EQ(grid.DisplayIndex(1), 0);
}

TEST_F(DataGridLayoutManagerTest, ADefaultSaveThatFailsBeforeTheFileIsReplacedLeavesThePreviousDefaultWhole)
{
    DataGridLayoutManager manager("ScriptedDataGridLayout", folder.path());
    FakeGrid first(Columns);
    first.SetDisplayIndex(4, 0);
    Await(manager.SaveDefaultLayoutAsync(first));
    const QString path = folder.filePath("ScriptedDataGridLayout.json");
    const auto before = FileStore::ReadAll(path);
    ASSERT_TRUE(before);

    FileStore::SetBeforeReplaceHookForTesting([](const QString&) { throw IOError("The disk is full."); });
    FakeGrid second(Columns);
    second.SetDisplayIndex(0, 4);
    second.SetColumnVisible(1, false);
    EXPECT_THROW(Await(manager.SaveDefaultLayoutAsync(second)), IOError);
    FileStore::SetBeforeReplaceHookForTesting({});

    EXPECT_EQ(FileStore::ReadAll(path), before);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"ScriptedDataGridLayout.json"})
        << "no partly written file is left beside it";
    // A new form of the kind still gets the previous default.
    DataGridLayoutManager reader("ScriptedDataGridLayout", folder.path());
    FakeGrid fresh(Columns);
    Await(reader.ApplyLayoutAsync(*NewStudy(), fresh));
    EXPECT_EQ(fresh.Shown(), first.Shown());
}

// A default layout the user made read-only still reaches new forms; saving another is refused
// with the file and the reason, and the file keeps its bytes.
TEST_F(DataGridLayoutManagerTest, AReadOnlyDefaultIsAppliedButNeverReplaced)
{
    const QString path = folder.filePath("ScriptedDataGridLayout.json");
    {
        DataGridLayoutManager writer("ScriptedDataGridLayout", folder.path());
        FakeGrid first(Columns);
        first.SetDisplayIndex(4, 0);
        Await(writer.SaveDefaultLayoutAsync(first));
    }
    ProtectFile(path, *FileStore::ReadAll(path));
    DataGridLayoutManager manager("ScriptedDataGridLayout", folder.path());
    FakeGrid fresh(Columns);
    Await(manager.ApplyLayoutAsync(*NewStudy(), fresh));
    FakeGrid expected(Columns);
    expected.SetDisplayIndex(4, 0);
    EXPECT_EQ(fresh.Shown(), expected.Shown());

    FakeGrid second(Columns);
    second.SetColumnVisible(1, false);
    ExpectSaveRefused(path, [&] { Await(manager.SaveDefaultLayoutAsync(second)); });
    // The default in hand is still the file's.
    FakeGrid next(Columns);
    Await(manager.ApplyLayoutAsync(*NewStudy(), next));
    EXPECT_EQ(next.Shown(), expected.Shown());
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
        DataGridLayoutManager manager("ScriptedDataGridLayout", folder.path());
        FakeGrid grid(Columns);
        grid.SetDisplayIndex(4, 0);
        grid.SetColumnVisible(1, false);
        Await(manager.SaveDefaultLayoutAsync(grid));
    }
    const auto text = FileStore::ReadAll(folder.filePath("ScriptedDataGridLayout.json"));
    ASSERT_TRUE(text);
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
    const auto before = study->DataGridLayout().ColumnLayouts();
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
    FileStore::WriteAll(path, QByteArray(DataGridLayoutManager::WriteLayout(
                                             {{"Nowhere", 0, false}, {"EventMetrics[1]", 0, true}})
                                             .c_str()));
    DataGridLayoutManager manager("ScriptedDataGridLayout", folder.path());
    auto first = NewStudy();
    Await(manager.AssignDefaultLayoutAsync(*first));
    ASSERT_EQ(first->DataGridLayout().ColumnLayouts().size(), 2u);

    FileStore::WriteAll(path, QByteArray("null"));
    auto second = NewStudy();
    Await(manager.AssignDefaultLayoutAsync(*second));
    EXPECT_EQ(second->DataGridLayout().ColumnLayouts().size(), 2u);

    FakeGrid grid(Columns);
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

    // A file that cannot be read fails the caller, naming it.
    if (::geteuid() != 0) {
        ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::Permissions()));
        DataGridLayoutManager locked("ScriptedDataGridLayout", folder.path());
        try {
            Await(locked.AssignDefaultLayoutAsync(*study));
            ADD_FAILURE() << "no failure";
        } catch (const IOError& error) {
            EXPECT_NE(std::string(error.what()).find("ScriptedDataGridLayout.json"), std::string::npos) << error.what();
        }
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
}

// A default-layout file whose content is no layout (a write cut short, another program's
// damage) is treated as an unusable presets file is: set aside under a dated name, the user
// told once naming the file and why, and read as no default, so that every form still opens;
// the next save of the default makes the file anew.
struct UnusableLayoutCase {
    const char* Name;
    const char* Content;
};

void PrintTo(const UnusableLayoutCase& c, std::ostream* out) { *out << c.Name; }

// A default layout that a save cut short left beside its whole copy reads, and every form of
// the kind applies it; the copy is named once a run, however many forms read the file.
TEST_F(DataGridLayoutManagerTest, ACutSaveOfTheDefaultIsNamedOnceHoweverManyFormsReadIt)
{
    const QString path = folder.filePath("CutDataGridLayout.json");
    FileStore::WriteAll(path, QByteArray(DataGridLayoutManager::WriteLayout({{"EventMetrics[1]", 0, true}}).c_str()));
    const QByteArray cut(DataGridLayoutManager::WriteLayout({{"EventMetrics[2]", 0, true}}).c_str());
    ASSERT_NO_FATAL_FAILURE(CutShortAt(path, cut, "written"));
    const std::optional<QString> copy = FileStore::CopyLeftByASaveCutShort(path);
    ASSERT_TRUE(copy.has_value());

    ErrorSinkRecorder errors;
    for (const char* form : {"first", "second"}) {
        SCOPED_TRACE(form);
        DataGridLayoutManager manager("CutDataGridLayout", folder.path());
        FakeGrid grid(Columns);
        Await(manager.ApplyLayoutAsync(*NewStudy(), grid));
        EXPECT_EQ(grid.Shown().front(), "EventMetrics[2]");
    }
    ASSERT_EQ(errors.Errors().size(), 1u);
    EXPECT_EQ(errors.Errors()[0].Title, FileStore::SaveCutShortTitle());
    EXPECT_TRUE(errors.Errors()[0].Message.contains(QDir::toNativeSeparators(*copy)))
        << errors.Errors()[0].Message.toStdString();
}

class UnusableLayoutFile : public DataGridLayoutManagerTest,
                           public testing::WithParamInterface<UnusableLayoutCase> {};

TEST_P(UnusableLayoutFile, IsSetAsideAndNamedOnceAndTheFormsOpen)
{
    const QString path = folder.filePath("ScriptedDataGridLayout.json");
    FileStore::WriteAll(path, QByteArray(GetParam().Content));
    ErrorSinkRecorder errors;
    DataGridLayoutManager manager("ScriptedDataGridLayout", folder.path());
    auto study = NewStudy();
    EXPECT_NO_THROW(Await(manager.AssignDefaultLayoutAsync(*study)));
    FakeGrid grid(Columns);
    EXPECT_NO_THROW(Await(manager.ApplyLayoutAsync(*NewStudy(), grid)));
    EXPECT_TRUE(study->DataGridLayout().IsEmpty());
    EXPECT_EQ(grid.Shown(), Columns);

    const QStringList aside = QDir(folder.path()).entryList({QStringLiteral("*.unreadable-*")}, QDir::Files);
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(FileStore::ReadAll(QDir(folder.path()).filePath(aside[0])), QByteArray(GetParam().Content));
    ASSERT_EQ(errors.Errors().size(), 1u);
    EXPECT_TRUE(errors.Errors()[0].Message.contains(QStringLiteral("ScriptedDataGridLayout.json")))
        << errors.Errors()[0].Message.toStdString();

    FakeGrid arranged(Columns);
    arranged.SetDisplayIndex(4, 0);
    Await(manager.SaveDefaultLayoutAsync(arranged));
    EXPECT_EQ(DataGridLayoutManager::ReadLayout(FileStore::ReadAll(path)->toStdString()), CaptureOf(arranged));
}

INSTANTIATE_TEST_SUITE_P(
    Table, UnusableLayoutFile,
    testing::Values(UnusableLayoutCase{"HalfWritten", "{\"ColumnLayouts\": [ {"},
                    UnusableLayoutCase{"NoObject", "[]"},
                    UnusableLayoutCase{"NullColumn", "{\"ColumnLayouts\": [null]}"},
                    UnusableLayoutCase{"NoJson", "\x01\x02garbage"}),
    [](const testing::TestParamInfo<UnusableLayoutCase>& info) { return std::string(info.param.Name); });

// Another copy of the program saved its default after this one read the file: this save writes
// the layout saved here and says it replaced the other one; one that finds the same layout says
// nothing.
TEST_F(DataGridLayoutManagerTest, ASaveOverAnotherCopysDefaultSaysSo)
{
    const QString path = folder.filePath("ScriptedDataGridLayout.json");
    FakeGrid first(Columns);
    {
        DataGridLayoutManager writer("ScriptedDataGridLayout", folder.path());
        Await(writer.SaveDefaultLayoutAsync(first));
    }
    DataGridLayoutManager manager("ScriptedDataGridLayout", folder.path());
    Await(manager.AssignDefaultLayoutAsync(*NewStudy()));

    FakeGrid theirs(Columns);
    theirs.SetColumnVisible(3, false);
    FileStore::WriteAll(path, QByteArray::fromStdString(DataGridLayoutManager::WriteLayout(Captured(theirs))));
    FakeGrid ours(Columns);
    ours.SetDisplayIndex(0, 4);
    const QString notice = Await(manager.SaveDefaultLayoutAsync(ours));
    EXPECT_TRUE(notice.startsWith(StampedFile::ChangedNotice(path))) << notice.toStdString();
    EXPECT_EQ(DataGridLayoutManager::ReadLayout(FileStore::ReadAll(path)->toStdString()), CaptureOf(ours));

    // The other copy saved the very layout saved here: nothing to tell.
    FileStore::WriteAll(path, QByteArray::fromStdString(DataGridLayoutManager::WriteLayout(Captured(ours)) + "\r\n"));
    EXPECT_EQ(Await(manager.SaveDefaultLayoutAsync(ours)), QString());
}

// A file met half written at a save is waited for, as every stamped file is; one that stays
// unreadable fails the save and is left as it is.
TEST_F(DataGridLayoutManagerTest, ASaveWaitsForAHalfWrittenFileAndNeverWritesOverAnUnreadableOne)
{
    const QString path = folder.filePath("ScriptedDataGridLayout.json");
    DataGridLayoutManager manager("ScriptedDataGridLayout", folder.path());
    Await(manager.AssignDefaultLayoutAsync(*NewStudy()));
    FakeGrid theirs(Columns);
    theirs.SetColumnVisible(2, false);
    const QByteArray whole = QByteArray::fromStdString(DataGridLayoutManager::WriteLayout(Captured(theirs)));
    FileStore::WriteAll(path, whole.left(40));
    int waits = 0;
    StampedFile::SetSettleHookForTesting([&](const QString& waited) {
        if (waited == path && ++waits == 1)
            FileStore::WriteAll(path, whole);
    });
    FakeGrid ours(Columns);
    const QString notice = Await(manager.SaveDefaultLayoutAsync(ours));
    EXPECT_EQ(waits, 1);
    EXPECT_TRUE(notice.startsWith(StampedFile::ChangedNotice(path))) << notice.toStdString();

    const QByteArray damaged("{\"ColumnLayouts\": [ {\"Ident");
    FileStore::WriteAll(path, damaged);
    StampedFile::SetSettleHookForTesting({});
    StampedFile::SetSettleLooksForTesting(2);
    EXPECT_THROW(Await(manager.SaveDefaultLayoutAsync(ours)), IOError);
    StampedFile::SetSettleLooksForTesting(0);
    EXPECT_EQ(FileStore::ReadAll(path), damaged);
}

TEST_F(DataGridLayoutManagerTest, AnyChangeOfTheStudysLayoutMarksItDirtyButReadingOneDoesNot)
{
    auto study = NewStudy();
    study->LoadDataGridLayout({{"DateTime", 1, true}});
    EXPECT_FALSE(study->IsDirty());
    auto other = NewStudy();
    other->DataGridLayout().Clear();
    EXPECT_TRUE(other->IsDirty());
}

// A study's layout read with a null, an empty and a named identifier is handed back to the
// writer as it was read: null stays null and the empty text stays empty.
TEST_F(DataGridLayoutManagerTest, AStudysLayoutKeepsANullIdentifierApartFromAnEmptyOne)
{
    const GridLayoutRecord stored{{{std::nullopt, 2, true}, {std::string(), 1, false}, {"DateTime", 0, true}}};
    auto study = NewStudy();
    study->LoadDataGridLayout(stored);
    EXPECT_EQ(study->DataGridLayoutRecord(), stored);

    const std::string file = GridLayoutJson::WriteDocument(stored);
    std::optional<std::vector<ColumnLayout>> read = DataGridLayoutManager::ReadLayout(file);
    ASSERT_TRUE(read);
    EXPECT_EQ(DataGridLayoutManager::WriteLayout(*read), file);
}

}  // namespace
}  // namespace orbalt::test
