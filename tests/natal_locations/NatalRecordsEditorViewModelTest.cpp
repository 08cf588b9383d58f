/*
 * Drives the natal records editor through its commands and checks the rows, the unsaved-changes
 * state, the dialogs shown and what reaches the shared list. An in-memory data service takes the
 * place of the shared file and a scripted dialog service answers the questions, while the CSV
 * exchange is the real one, working in a temporary folder. The usual path is to fill the shared
 * list, open an editor over it, script the answer or file choice, run a command, and read back the
 * state and the last dialog. Shared records must be assigned before the editor is opened, and
 * answers scripted before the command that asks for them.
 */
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QDateTime>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "NatalLocationsTestSupport.h"
#include "base/Errors.h"
#include "natal_locations/NatalRecordsEditorViewModel.h"
#include "natal_locations/NatalRecordsExchangeService.h"
#include "natal_locations/ObservableNatalRecord.h"
#include "services/Mvvm/CommandParameter.h"
#include "support/Await.h"
#include "support/ErrorSinkRecorder.h"
#include "support/ScriptedDialogService.h"

namespace orbalt {
namespace {

using test::DialogKind;

// The shared list in memory; a save can be made to fail as a locked file would.
class FakeNatalRecordsDataService final : public INatalRecordsDataService {
public:
    ObservableCollection<NatalRecord>& NatalRecords() override { return records_; }
    QCoro::Task<> LoadAsync() override { co_return; }
    QCoro::Task<QString> SaveAsync() override
    {
        // The throw comes before the count, so a failed save leaves saves as it was. As this is a
        // coroutine, the error reaches the editor when it awaits the task, as one from real file
        // work would.
        if (failSave)
            throw IOError("The process cannot access the file because it is being used by another process.");
        ++saves;
        co_return QString();
    }
    // Replaces the whole list at once and apart from any save: records assigned before a failing
    // save stay in the list.
    void Assign(std::vector<NatalRecord> items) override { records_.ResetTo(std::move(items)); }

    bool failSave = false;
    int saves = 0;

private:
    ObservableCollection<NatalRecord> records_;
};

// Hour, minute and second all differ (07:08:09), so a test comparing them notices parts that were
// swapped or dropped.
NatalRecord Record(const std::string& name, double latitude = 51.5, double longitude = -0.12)
{
    return NatalRecord(name, test::Local(1980, 5, 6, 7, 8, 9), "Europe/London", "London", latitude, longitude, 11);
}

std::vector<std::string> NamesOf(const ObservableCollection<NatalRecord>& records)
{
    std::vector<std::string> names;
    for (const auto& record : records)
        names.push_back(record.Name());
    return names;
}

// The shared setup: each test gets its own list, dialogs and folder. Editors live in the test
// bodies, so they are destroyed before the window and services they were given.
class NatalRecordsEditor : public testing::Test {
protected:
    // A new editor over the shared list as it is now.
    std::unique_ptr<NatalRecordsEditorViewModel> Open()
    {
        // The one dialog service fills two constructor parameters, so messages and file pickers
        // land in a single call list in the order they were shown. That is why tests can look at
        // the last call.
        return std::make_unique<NatalRecordsEditorViewModel>(&window_, data_, dialogs_, exchange_, dialogs_,
                                                             test::Lookup());
    }
    static void Run(AsyncRelayCommand* command, const QVariant& parameter = {})
    {
        // Waits for the command's task to end, dialogs included, so the checks that follow see its
        // final state.
        test::Await(command->ExecuteAsync(parameter));
    }
    // Packs the rows the way the delete command expects its parameter. The pointers are only
    // borrowed from the editor, so the rows must still be in it when the command starts.
    static QVariant Rows(const std::vector<ObservableNatalRecord*>& rows)
    {
        return CommandParameter::FromObjects(QList<ObservableNatalRecord*>(rows.begin(), rows.end()));
    }
    static ObservableNatalRecord* Row(NatalRecordsEditorViewModel& editor, int index)
    {
        // The editor keeps ownership: the pointer is good only while the row exists, and the index
        // must be within the list.
        return editor.NatalRecords().at(index).get();
    }

    QObject window_;
    std::shared_ptr<FakeNatalRecordsDataService> data_ = std::make_shared<FakeNatalRecordsDataService>();
    std::shared_ptr<test::ScriptedDialogService> dialogs_ = std::make_shared<test::ScriptedDialogService>();
    std::shared_ptr<NatalRecordsExchangeService> exchange_ = std::make_shared<NatalRecordsExchangeService>(test::Lookup());
    test::ErrorSinkRecorder errors_;
    QTemporaryDir folder_;
};

TEST_F(NatalRecordsEditor, OpensWithTheSharedRecordsAndClosesAtOnceWithoutChanges)
{
    // The names are out of order on purpose of the check below: opening keeps the shared list's
    // order, and sorting happens only on saving.
    data_->Assign({Record("b"), Record("a")});
    auto editor = Open();
    ASSERT_EQ(editor->NatalRecords().size(), 2);
    EXPECT_EQ(Row(*editor, 0)->Name(), "b");
    // The record's single date-time is split in the row: the date part stands at midnight and
    // 07:08:09 is held apart as the time of day.
    EXPECT_EQ(Row(*editor, 0)->NatalDate(), test::Local(1980, 5, 6));
    EXPECT_EQ(Row(*editor, 0)->NatalTime(), std::chrono::hours(7) + std::chrono::minutes(8) + std::chrono::seconds(9));
    EXPECT_FALSE(editor->IsDirty());
    EXPECT_FALSE(editor->SaveItemsCmd()->CanExecute({}));

    QSignalSpy closed(editor.get(), &NatalRecordsEditorViewModel::CloseRequested);
    Run(editor->CloseWindowCmd());
    EXPECT_EQ(closed.count(), 1);
    EXPECT_TRUE(dialogs_->Calls().empty());
}

TEST_F(NatalRecordsEditor, ANewRowIsSelectedDatedNowAndInTheZoneOfZeroZero)
{
    auto editor = Open();
    QSignalSpy added(editor.get(), &NatalRecordsEditorViewModel::ItemAdded);
    // The clock is read on both sides of the command, so the new row's time can be checked as a
    // range without knowing the exact moment.
    const QDateTime before = QDateTime::currentDateTime();
    editor->AddItemCmd()->Execute({});
    const QDateTime after = QDateTime::currentDateTime();

    ASSERT_EQ(editor->NatalRecords().size(), 1);
    ObservableNatalRecord* row = Row(*editor, 0);
    EXPECT_EQ(editor->SelectedNatalRecord(), row);
    EXPECT_EQ(added.count(), 1);
    // A blank row holds nothing to save until it is edited.
    EXPECT_FALSE(editor->IsDirty());
    EXPECT_FALSE(editor->SaveItemsCmd()->CanExecute({}));
    EXPECT_EQ(row->Name(), "");
    EXPECT_EQ(row->LocationName(), "");
    EXPECT_EQ(row->Latitude(), 0.0);
    EXPECT_EQ(row->Height(), 0.0);
    // The blank row stands at latitude 0 and longitude 0, and its zone is the one belonging to
    // that point, not the zone of the machine.
    EXPECT_EQ(row->TimeZoneId(), "Etc/GMT");
    const NatalRecord record = row->ToNatalRecord();
    // Cuts the clock readings to whole seconds, as the row's own time is. Uncut, a reading of
    // 12:00:00.9 would lie after a row dated 12:00:00 and the lower bound would fail.
    const auto stamp = [](const QDateTime& time) {
        return test::Local(time.date().year(), time.date().month(), time.date().day(), time.time().hour(),
                           time.time().minute(), time.time().second());
    };
    EXPECT_GE(record.NatalDateTime(), stamp(before));
    EXPECT_LE(record.NatalDateTime(), stamp(after));
    EXPECT_EQ(record.NatalDateTime().TicksOfSecond(), 0);
}

TEST_F(NatalRecordsEditor, TheTimeZoneFollowsTheCoordinatesOnlyWhenTheyChange)
{
    // Tokyo does not belong to the point 10, 10, so a needless look-up would replace it and be
    // noticed.
    data_->Assign({NatalRecord("Kept", test::Local(1980, 1, 1), "Asia/Tokyo", "", 10, 10, 0)});
    auto editor = Open();
    ObservableNatalRecord* row = Row(*editor, 0);
    // Setting the value the row already has is no change: no look-up is made and the editor stays
    // clean of edits.
    row->SetLatitude(10);
    EXPECT_EQ(row->TimeZoneId(), "Asia/Tokyo");
    EXPECT_FALSE(editor->IsDirty());

    // The place moves in two steps, latitude first, so for a moment the row stands at 40.4168, 10.
    // The zone is checked only once both coordinates are in.
    row->SetLatitude(40.4168);
    row->SetLongitude(-3.7038);
    EXPECT_EQ(row->TimeZoneId(), "Europe/Madrid");
    EXPECT_TRUE(editor->IsDirty());
}

TEST_F(NatalRecordsEditor, ValuesThatCannotBeStoredAreRefusedByTheRow)
{
    data_->Assign({Record("a")});
    auto editor = Open();
    ObservableNatalRecord* row = Row(*editor, 0);
    // NaN is unequal even to itself, so a plain "is it different?" test would let it through as a
    // change. The row has to refuse it expressly.
    row->SetLatitude(std::numeric_limits<double>::quiet_NaN());
    row->SetHeight(std::numeric_limits<double>::infinity());
    // A time of day runs up to just under 24 hours, so exactly 24 is the first value past the end.
    row->SetNatalTime(std::chrono::hours(24));
    // A refused value leaves the former one in place, and since nothing changed there is nothing
    // to save.
    EXPECT_EQ(row->Latitude(), 51.5);
    EXPECT_EQ(row->Height(), 11.0);
    EXPECT_EQ(row->NatalTime(), std::chrono::hours(7) + std::chrono::minutes(8) + std::chrono::seconds(9));
    EXPECT_FALSE(editor->IsDirty());
}

// One deletion to try. The deleted and selected indices count from 0 in the list before the
// deletion, selectedAfter in the list that remains, and -1 there means that no row is selected.
struct Deletion {
    const char* name;
    std::vector<int> deleted;
    int selected;  // -1: none
    int selectedAfter;
};

// GoogleTest finds this by its argument type and prints the case's name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const Deletion& deletion, std::ostream* out) { *out << deletion.name; }

// Only the parameter interface is added, because the fixture already derives from testing::Test.
// TestWithParam would bring in a second Test base.
class NatalRecordsEditorDeletion : public NatalRecordsEditor, public testing::WithParamInterface<Deletion> {};

TEST_P(NatalRecordsEditorDeletion, SelectsTheRowThatTakesTheSelectedPlace)
{
    const Deletion& deletion = GetParam();
    data_->Assign({Record("1"), Record("2"), Record("3"), Record("4"), Record("5")});
    auto editor = Open();
    // The pointers are gathered before anything is deleted, as the indices of later rows shift
    // once a row goes.
    std::vector<ObservableNatalRecord*> rows;
    for (int index : deletion.deleted)
        rows.push_back(Row(*editor, index));
    editor->SetSelectedNatalRecord(deletion.selected < 0 ? nullptr : Row(*editor, deletion.selected));
    dialogs_->AnswerYesNo(MessageDialogResponse::Yes);
    Run(editor->DeleteItemCmd(), Rows(rows));

    EXPECT_EQ(editor->NatalRecords().size(), 5 - static_cast<int>(deletion.deleted.size()));
    // Looked up after the deletion, so the index is that of a remaining row.
    ObservableNatalRecord* expected = deletion.selectedAfter < 0 ? nullptr : Row(*editor, deletion.selectedAfter);
    EXPECT_EQ(editor->SelectedNatalRecord(), expected);
    EXPECT_TRUE(editor->IsDirty());
    ASSERT_EQ(dialogs_->CountOf(DialogKind::YesNo), 1);
    EXPECT_EQ(dialogs_->Calls().back().Title, "Confirmation Request");
    EXPECT_EQ(dialogs_->Calls().back().Message,
              deletion.deleted.size() > 1 ? "Delete the selected records?" : "Delete the selected record?");
    EXPECT_EQ(dialogs_->Calls().back().Owner, &window_);
}

// From the rows 1 to 5: deleting index 2 leaves 1, 2, 4, 5 and selects index 2, the row "4".
// Deleting the last row falls back to the new last, index 3. With nothing selected, deleting the
// first row also ends on the last of the four left. Deleting indices 1 and 3 leaves 1, 3, 5 and
// selects index 1, the row "3". With every row gone, nothing is selected.
const Deletion Deletions[] = {
    {"ThirdOfFive", {2}, 2, 2},
    {"LastRow", {4}, 4, 3},
    {"NothingSelected", {0}, -1, 3},
    {"TwoRows", {1, 3}, 1, 1},
    {"AllRows", {0, 1, 2, 3, 4}, 0, -1},
};

INSTANTIATE_TEST_SUITE_P(Rows, NatalRecordsEditorDeletion, testing::ValuesIn(Deletions),
                         [](const testing::TestParamInfo<Deletion>& info) { return std::string(info.param.name); });

TEST_F(NatalRecordsEditor, AnsweringNoDeletesNothing)
{
    data_->Assign({Record("1"), Record("2")});
    auto editor = Open();
    // Without rows in its parameter the delete command is not available, so the rows have to be
    // passed in when it runs.
    EXPECT_FALSE(editor->DeleteItemCmd()->CanExecute({}));
    dialogs_->AnswerYesNo(MessageDialogResponse::No);
    Run(editor->DeleteItemCmd(), Rows({Row(*editor, 0), Row(*editor, 1)}));
    EXPECT_EQ(editor->NatalRecords().size(), 2);
    EXPECT_FALSE(editor->IsDirty());
}

TEST_F(NatalRecordsEditor, SavingSortsTheNamedRecordsAndAsksBeforeLeavingOutUnnamedRows)
{
    data_->Assign({Record("b"), Record("a"), Record("")});
    auto editor = Open();
    // This edit gives the editor something to save. The edited record "b" is followed by its new
    // place to its sorted position below.
    Row(*editor, 0)->SetLocationName("Bath");

    // Declined: nothing is stored, the editor keeps its changes.
    dialogs_->AnswerYesNo(MessageDialogResponse::No);
    // The question comes before anything is stored, so a No leaves both the save count and the
    // unsaved edit untouched.
    Run(editor->SaveItemsCmd());
    EXPECT_EQ(data_->saves, 0);
    EXPECT_TRUE(editor->IsDirty());
    EXPECT_EQ(dialogs_->Calls().back().Title, "Records Without Names");
    EXPECT_EQ(dialogs_->Calls().back().Message, "1 record has no name and will not be saved. Save the other records?");

    dialogs_->AnswerYesNo(MessageDialogResponse::Yes);
    Run(editor->SaveItemsCmd());
    EXPECT_EQ(data_->saves, 1);
    // The rows b, a and the unnamed one are stored as a, b, which puts the edited "b" at index 1.
    EXPECT_EQ(NamesOf(data_->NatalRecords()), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(data_->NatalRecords().at(1).LocationName(), "Bath");
    EXPECT_FALSE(editor->IsDirty());
    // The unnamed row is left out of the shared list but not out of this editor, which still shows
    // three rows. An editor opened afterwards starts from the two stored ones.
    EXPECT_EQ(editor->NatalRecords().size(), 3);
    EXPECT_EQ(Open()->NatalRecords().size(), 2);
}

TEST_F(NatalRecordsEditor, AFailedSaveSaysWhyAndStaysDirty)
{
    data_->Assign({Record("a")});
    auto editor = Open();
    editor->AddItemCmd()->Execute({});
    Row(*editor, 1)->SetName("b");
    data_->failSave = true;
    Run(editor->SaveItemsCmd());
    ASSERT_EQ(dialogs_->CountOf(DialogKind::Error), 1);
    EXPECT_EQ(dialogs_->Calls().back().Title, "Error Message");
    EXPECT_EQ(dialogs_->Calls().back().Message,
              "The following error occurred while saving the natal record data:\r\n\r\n"
              "The process cannot access the file because it is being used by another process.");
    EXPECT_TRUE(editor->IsDirty());
    // The editor hands its records to the shared list before the save is tried, so "b" is there
    // although the save failed. The list is therefore no sign of a finished save; the editor's
    // unsaved state is.
    EXPECT_EQ(NamesOf(data_->NatalRecords()), (std::vector<std::string>{"a", "b"}));
}

TEST_F(NatalRecordsEditor, ClosingWithChangesAsksAboutThem)
{
    data_->Assign({Record("a")});
    {
        auto editor = Open();
        Row(*editor, 0)->SetName("x");
        QSignalSpy closed(editor.get(), &NatalRecordsEditorViewModel::CloseRequested);
        // A No gives up the edit: the editor closes and no save is made.
        dialogs_->AnswerYesNo(MessageDialogResponse::No);
        Run(editor->CloseWindowCmd());
        EXPECT_EQ(closed.count(), 1);
        EXPECT_EQ(dialogs_->Calls().back().Title, "Unsaved Changes");
        EXPECT_EQ(dialogs_->Calls().back().Message, "Would you like to save your changes?");
        EXPECT_EQ(data_->saves, 0);
    }
    {
        // A second editor over the same list, opened once the first has been destroyed. Here the
        // Yes saves first and closes afterwards.
        auto editor = Open();
        Row(*editor, 0)->SetName("y");
        QSignalSpy closed(editor.get(), &NatalRecordsEditorViewModel::CloseRequested);
        dialogs_->AnswerYesNo(MessageDialogResponse::Yes);
        Run(editor->CloseWindowCmd());
        EXPECT_EQ(closed.count(), 1);
        EXPECT_EQ(NamesOf(data_->NatalRecords()), std::vector<std::string>{"y"});
    }
}

// Closing after "save your changes?" and a failed save would throw the edits away.
TEST_F(NatalRecordsEditor, AFailedSaveOnClosingKeepsTheEditorOpen)
{
    data_->Assign({Record("a")});
    auto editor = Open();
    Row(*editor, 0)->SetName("x");
    data_->failSave = true;
    QSignalSpy closed(editor.get(), &NatalRecordsEditorViewModel::CloseRequested);
    dialogs_->AnswerYesNo(MessageDialogResponse::Yes);
    Run(editor->CloseWindowCmd());
    EXPECT_EQ(closed.count(), 0);
    EXPECT_EQ(dialogs_->CountOf(DialogKind::Error), 1);
    EXPECT_TRUE(editor->IsDirty());

    // The same editor tries again with the edit it kept. The spy counts over both attempts, so a
    // total of 1 means that only the second one closed.
    data_->failSave = false;
    dialogs_->AnswerYesNo(MessageDialogResponse::Yes);
    Run(editor->CloseWindowCmd());
    EXPECT_EQ(closed.count(), 1);
}

TEST_F(NatalRecordsEditor, ExportingWithoutNamedRowsSaysSo)
{
    data_->Assign({Record("")});
    auto editor = Open();
    Run(editor->ExportNatalRecordsCmd());
    ASSERT_EQ(dialogs_->CountOf(DialogKind::Info), 1);
    EXPECT_EQ(dialogs_->Calls().back().Title, "No Records to Export");
    EXPECT_EQ(dialogs_->Calls().back().Message,
              "There are no valid natal records to export. Records must have names.");
    // The rows are checked before a file is asked for, so the user is not made to choose a name
    // for nothing.
    EXPECT_EQ(dialogs_->CountOf(DialogKind::SaveFile), 0);
}

TEST_F(NatalRecordsEditor, ExportWritesTheNamedRowsInGridOrder)
{
    data_->Assign({Record("b"), Record(""), Record("a")});
    auto editor = Open();
    // No file chosen stands for a cancelled picker: the export ends without a message, though the
    // picker's title, suggested name and patterns were still recorded.
    dialogs_->ChooseSaveFile(std::nullopt);
    Run(editor->ExportNatalRecordsCmd());
    EXPECT_EQ(dialogs_->CountOf(DialogKind::Info), 0);
    const auto picker = dialogs_->CallsOf(DialogKind::SaveFile).back();
    EXPECT_EQ(picker.Title, "Export Natal Records to CSV");
    EXPECT_EQ(picker.Prefill, "NatalRecords_" + QDate::currentDate().toString("yyyy-MM-dd"));
    EXPECT_EQ(picker.FileTypeName, "CSV Files");
    EXPECT_EQ(picker.Patterns, QStringList{"*.csv"});

    const QString path = folder_.filePath("export.csv");
    dialogs_->ChooseSaveFile(path);
    Run(editor->ExportNatalRecordsCmd());
    EXPECT_EQ(dialogs_->Calls().back().Title, "Export Successful");
    EXPECT_EQ(dialogs_->Calls().back().Message, "Successfully exported 2 natal records to:\n" + path);
    // The file is read back through the exchange service. Two of the three rows are there, and "b"
    // still comes before "a": unlike a save, an export does not sort.
    const auto read = test::Await(exchange_->ImportFromCsvAsync(path)).Records;
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].Name(), "b");
    EXPECT_EQ(read[1].Name(), "a");
}

TEST_F(NatalRecordsEditor, AnImportAppendsItsRowsAsOneAddition)
{
    data_->Assign({Record("existing")});
    auto editor = Open();
    const QString path = folder_.filePath("in.csv");
    test::Put(path, "Name,Natal Date,Location Name,Latitude,Longitude,Height\r\n"
                    "\"Madrid\",1975-11-20 04:40:00,\"Madrid\",40.4168,-3.7038,2188\r\n"
                    "\"Lisbon\",1974-04-25 00:25:00,\"Lisbon\",38.7223,-9.1393,330\r\n");
    QSignalSpy added(editor.get(), &NatalRecordsEditorViewModel::ItemAdded);
    dialogs_->ChooseOpenFile(path);
    Run(editor->ImportNatalRecordsCmd());
    ASSERT_EQ(editor->NatalRecords().size(), 3);
    EXPECT_EQ(Row(*editor, 2)->Name(), "Lisbon");
    // The CSV has no zone column, so the zone comes from the coordinates on the line.
    EXPECT_EQ(Row(*editor, 2)->TimeZoneId(), "Europe/Lisbon");
    // Two rows joined the list but the signal came once, for the import as a whole.
    EXPECT_EQ(added.count(), 1);
    EXPECT_TRUE(editor->IsDirty());
    EXPECT_EQ(dialogs_->Calls().back().Title, "Import Successful");
    EXPECT_EQ(dialogs_->Calls().back().Message, "Successfully imported 2 natal records.");
    const auto picker = dialogs_->CallsOf(DialogKind::OpenFile).back();
    EXPECT_EQ(picker.Title, "Select CSV File to Import");
    EXPECT_EQ(picker.FileTypeNames, (QStringList{"CSV Files", "All Files"}));
    EXPECT_EQ(picker.Patterns, QStringList{"*.csv"});
}

// Lines without a name are no records; the message says how many were passed over.
TEST_F(NatalRecordsEditor, AnImportCountsTheRowsSkippedForWantOfAName)
{
    auto editor = Open();
    const QString path = folder_.filePath("nameless.csv");
    const QString named = "\"Madrid\",1975-11-20 04:40:00,\"Madrid\",40.4168,-3.7038,2188\r\n";
    const QString nameless = "\"\",1975-11-20 04:40:00,\"Madrid\",40.4168,-3.7038,2188\r\n";
    // The second text has two nameless lines and one of five commas, which is six empty fields,
    // making three skipped rows. The first has one, for the singular wording. Both files go into
    // the same editor, whose rows add up while each message counts its own import only.
    for (const auto& [lines, expected] :
         std::vector<std::pair<QString, QString>>{
             {named + nameless, "Successfully imported 1 natal records.\n1 row without a name was skipped."},
             {nameless + named + nameless + ",,,,,\r\n",
              "Successfully imported 1 natal records.\n3 rows without a name were skipped."}}) {
        test::Put(path, ("Name,Natal Date,Location Name,Latitude,Longitude,Height\r\n" + lines).toUtf8());
        dialogs_->ChooseOpenFile(path);
        Run(editor->ImportNatalRecordsCmd());
        EXPECT_EQ(dialogs_->Calls().back().Message, expected);
    }
}

// Nothing imported is nothing to save: the editor asks no question for it.
TEST_F(NatalRecordsEditor, AnImportOfOnlyAHeaderCountsZeroAndLeavesNothingUnsaved)
{
    auto editor = Open();
    const QString path = folder_.filePath("header.csv");
    test::Put(path, "Name,Natal Date,Location Name,Latitude,Longitude,Height\r\n");
    QSignalSpy added(editor.get(), &NatalRecordsEditorViewModel::ItemAdded);
    dialogs_->ChooseOpenFile(path);
    Run(editor->ImportNatalRecordsCmd());
    EXPECT_EQ(dialogs_->Calls().back().Message, "Successfully imported 0 natal records.");
    EXPECT_FALSE(editor->IsDirty());
    EXPECT_EQ(added.count(), 0);
}

TEST_F(NatalRecordsEditor, AFailedImportAddsNothingAndShowsTheLine)
{
    auto editor = Open();
    const QString path = folder_.filePath("bad.csv");
    test::Put(path, "A,2000-01-01 12:00:00,P,1,2,3\r\nB,2000-01-01 12:00:00,P,1,2\r\n");
    dialogs_->ChooseOpenFile(path);
    Run(editor->ImportNatalRecordsCmd());
    EXPECT_TRUE(editor->NatalRecords().empty());
    EXPECT_FALSE(editor->IsDirty());
    EXPECT_EQ(dialogs_->Calls().back().Title, "Import Error");
    EXPECT_EQ(dialogs_->Calls().back().Message,
              "The following error occurred while importing natal records:\r\n\r\n"
              "Error parsing CSV at line 2: Expected 6 fields but found 5\nLine content: B,2000-01-01 12:00:00,P,1,2");

    // A cancelled picker adds no dialog: the count stays at the one error from the import above.
    dialogs_->ChooseOpenFile(std::nullopt);
    Run(editor->ImportNatalRecordsCmd());
    EXPECT_EQ(dialogs_->CountOf(DialogKind::Error), 1);
    EXPECT_TRUE(errors_.Errors().empty());
}

// A look-up that throws something that is no standard exception.
class OddlyFailingLookup final : public ITimeZoneLookup {
public:
    // An int does not derive from std::exception, so a handler for that type alone would let it
    // pass.
    std::string ZoneIdOf(double, double) const override { throw 42; }
};

// A look-up that fails in its own way, and the piece of text the error dialog must then contain.
struct FailedLookUpCase {
    const char* name;
    std::shared_ptr<const ITimeZoneLookup> lookup;
    const char* told;
};

void PrintTo(const FailedLookUpCase& c, std::ostream* os) { *os << c.name; }

class NatalRecordsImportLookUp : public NatalRecordsEditor, public testing::WithParamInterface<FailedLookUpCase> {};

// An import whose time-zone look-up fails (damaged boundary data, or anything else thrown)
// adds nothing, tells the user in the import's own error dialog with the line, and throws
// nothing into the event loop: the application's error sink hears nothing.
TEST_P(NatalRecordsImportLookUp, FailsTheImportWithItsErrorAndNothingEscapes)
{
    // The service has to be replaced before the editor is opened, because the editor is handed it
    // on construction.
    exchange_ = std::make_shared<NatalRecordsExchangeService>(GetParam().lookup);
    data_->Assign({Record("existing")});
    auto editor = Open();
    const QString path = folder_.filePath("zones.csv");
    test::Put(path, "Name,Natal Date,Location Name,Latitude,Longitude,Height\r\n"
                    "\"Madrid\",1975-11-20 04:40:00,\"Madrid\",40.4168,-3.7038,2188\r\n");
    dialogs_->ChooseOpenFile(path);
    AsyncRelayCommand* import = editor->ImportNatalRecordsCmd();
    // As a click starts it: the command runs on the event loop, nobody awaits it.
    EXPECT_NO_THROW(import->Execute(QVariant()));
    // Waits for either outcome. An error that escaped to the sink ends the wait too, and the
    // checks below then fail instead of the test hanging until the guard aborts it.
    test::WaitOrAbort([&] { return dialogs_->CountOf(DialogKind::Error) > 0 || !errors_.Errors().empty(); },
                      "the import's end");
    EXPECT_EQ(editor->NatalRecords().size(), 1);
    EXPECT_FALSE(editor->IsDirty());
    EXPECT_EQ(dialogs_->Calls().back().Title, "Import Error");
    const QString message = dialogs_->Calls().back().Message;
    EXPECT_TRUE(message.startsWith("The following error occurred while importing natal records:\r\n\r\n"
                                   "Error parsing CSV at line 2: "))
        << message.toStdString();
    EXPECT_TRUE(message.contains(GetParam().told)) << message.toStdString();
    EXPECT_TRUE(errors_.Errors().empty());
}

// Damaged data is reported with the name of the data file in the message. A thrown int carries no
// text, so a fixed sentence is shown in its place.
INSTANTIATE_TEST_SUITE_P(
    Cases, NatalRecordsImportLookUp,
    testing::Values(FailedLookUpCase{"DamagedBoundaryData", test::DamagedLookup(), "timezones.geojson.geo.dat"},
                    FailedLookUpCase{"SomethingElseThrown", std::make_shared<OddlyFailingLookup>(),
                                     "The time zone of the place could not be looked up."}),
    [](const testing::TestParamInfo<FailedLookUpCase>& info) { return std::string(info.param.name); });

// A row keeps what its stored record said beyond its values (null texts, the date-time's
// zone mark, a zone the file did not give) for every member the user leaves alone.
TEST(NatalRecordRow, KeepsTheStoredFormOfTheMembersTheUserLeavesAlone)
{
    NatalRecord stored("Ann", test::Local(1990, 6, 15, 14, 30), "", "", 51.5, -0.13, 0);
    stored.SetStored({.NameNull = false,
                      .TimeZoneIdNull = true,
                      .TimeZoneIdLookedUp = false,
                      .LocationNameNull = true,
                      .NatalDateTimeMark = {ZoneMark::Kind::Offset, 120}});
    // Fills in a zone for the record that had none. This turns the looked-up mark on, while the
    // stored null stays noted, as the checks on the unchanged record show.
    stored.LookUpTimeZoneId("Europe/London");
    ObservableNatalRecord row(stored, test::Lookup());

    NatalRecord unchanged = row.ToNatalRecord();
    EXPECT_TRUE(unchanged.Stored().LocationNameNull);
    EXPECT_TRUE(unchanged.Stored().TimeZoneIdNull);
    EXPECT_TRUE(unchanged.Stored().TimeZoneIdLookedUp);
    EXPECT_EQ(unchanged.Stored().NatalDateTimeMark, (ZoneMark{ZoneMark::Kind::Offset, 120}));

    row.SetName(QStringLiteral("Anne"));
    // The time goes from 14:30 to 15:00. Once the user has set the time, the stored mark of the
    // old date-time no longer applies and is dropped.
    row.SetNatalTime(std::chrono::hours(15));
    row.SetLocationName(QStringLiteral("London"));
    NatalRecord edited = row.ToNatalRecord();
    EXPECT_EQ(edited.Name(), "Anne");
    EXPECT_EQ(edited.NatalDateTime(), test::Local(1990, 6, 15, 15));
    EXPECT_EQ(edited.Stored().NatalDateTimeMark, ZoneMark{});
    EXPECT_FALSE(edited.Stored().LocationNameNull);
    // The edits so far touched name, time and place name but no coordinate, so the zone still
    // counts as looked up.
    EXPECT_TRUE(edited.Stored().TimeZoneIdLookedUp) << "the zone was not changed";

    row.SetLatitude(48.8566);
    row.SetLongitude(2.3522);
    EXPECT_FALSE(row.ToNatalRecord().Stored().TimeZoneIdLookedUp) << "a zone from new coordinates is the row's own";
}

// What the user does to the rows, and how many records the list held before.
struct ExportFollowsCase {
    const char* Name;
    int StoredRecords;
    void (*Act)(NatalRecordsEditorViewModel& editor, test::ScriptedDialogService& dialogs);
};

void AddTwoAndSave(NatalRecordsEditorViewModel& editor, test::ScriptedDialogService&)
{
    for (const char* name : {"Ada", "Grace"}) {
        editor.AddItemCmd()->Execute({});
        // A new row goes to the end of the list, so the last index is the one just added. It needs
        // its name before the save, which would otherwise ask about leaving it out.
        editor.NatalRecords().at(editor.NatalRecords().size() - 1)->SetName(QString::fromLatin1(name));
    }
    test::Await(editor.SaveItemsCmd()->ExecuteAsync({}));
}

// The row stays unnamed. It still makes Export available, since that depends on the list holding
// rows and not on their names.
void AddOne(NatalRecordsEditorViewModel& editor, test::ScriptedDialogService&)
{
    editor.AddItemCmd()->Execute({});
}

void DeleteEvery(NatalRecordsEditorViewModel& editor, test::ScriptedDialogService& dialogs)
{
    // All the rows are collected first, so the list is not walked while the command removes from
    // it.
    QList<ObservableNatalRecord*> rows;
    for (const auto& row : editor.NatalRecords())
        rows << row.get();
    dialogs.AnswerYesNo(MessageDialogResponse::Yes);
    test::Await(editor.DeleteItemCmd()->ExecuteAsync(CommandParameter::FromObjects(rows)));
}

// The lists end with two rows, one row and none, so Export must switch on in the first two cases
// and off in the last.
const ExportFollowsCase ExportFollowsCases[] = {
    {"EmptyListTwoAddedAndSaved", 0, AddTwoAndSave},
    {"EmptyListOneAdded", 0, AddOne},
    {"EveryRecordDeleted", 2, DeleteEvery},
};

class NatalRecordsEditorExport : public NatalRecordsEditor, public testing::WithParamInterface<ExportFollowsCase> {};

// Export is offered while the list holds rows, and says so whenever that changes: a control
// bound to it (the Data menu's Export) follows the rows added, saved or deleted without the
// editor being opened again.
TEST_P(NatalRecordsEditorExport, ExportFollowsTheRowsTheListHolds)
{
    std::vector<NatalRecord> stored;
    for (int index = 0; index < GetParam().StoredRecords; ++index)
        stored.push_back(Record("r" + std::to_string(index)));
    data_->Assign(std::move(stored));
    auto editor = Open();
    AsyncRelayCommand* exportCmd = editor->ExportNatalRecordsCmd();
    // What a control bound to the command shows: asked when the editor opens, and again only
    // when the command says its state changed.
    bool shown = exportCmd->CanExecute({});
    // The captured flag is refreshed only by the signal. A command that changed its answer
    // silently would leave it at the value read on opening.
    QObject::connect(exportCmd, &ICommand::CanExecuteChanged, [&] { shown = exportCmd->CanExecute({}); });

    GetParam().Act(*editor, *dialogs_);

    // The first check asks the command directly; the second shows that it also announced the
    // change, at a moment when its answer was already the new one.
    EXPECT_EQ(exportCmd->CanExecute({}), !editor->NatalRecords().empty());
    EXPECT_EQ(shown, !editor->NatalRecords().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, NatalRecordsEditorExport, testing::ValuesIn(ExportFollowsCases),
                         [](const testing::TestParamInfo<ExportFollowsCase>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace orbalt
