/*
 * Drives the locations editor through its commands and rows, with scripted answers standing in for
 * the user, and checks the rows, the questions asked and what reaches the data service. A test
 * first puts locations into the service, then opens the editor over it, edits rows and runs
 * commands to their end. The lookup passed to the editor decides the time zones, so one test swaps
 * in a failing one. Results are read from the service, from its file or from the recorded dialog
 * calls, depending on what the test is about.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>

#include "NatalLocationsTestSupport.h"
#include "base/Errors.h"
#include "natal_locations/LocationsDataService.h"
#include "natal_locations/LocationsEditorViewModel.h"
#include "natal_locations/ObservableNatalRecord.h"
#include "services/Mvvm/CommandParameter.h"
#include "support/Await.h"
#include "support/ErrorSinkRecorder.h"
#include "support/ScriptedDialogService.h"

namespace orbalt {
namespace {

using test::DialogKind;

class LocationsEditor : public testing::Test {
protected:
    // The editor shows what the data service holds at this moment, so a test assigns its locations
    // before the call. They need not have been saved to the file.
    std::unique_ptr<LocationsEditorViewModel> Open()
    {
        return std::make_unique<LocationsEditorViewModel>(&window_, data_, dialogs_, test::Lookup());
    }
    static void Run(AsyncRelayCommand* command, const QVariant& parameter = {})
    {
        test::Await(command->ExecuteAsync(parameter));
    }
    // The editor keeps ownership of the row. An index has to be looked up again after a deletion,
    // since later rows move up.
    static ObservableLocation* Row(LocationsEditorViewModel& editor, int index)
    {
        return editor.Locations().at(index).get();
    }
    // Reads the data service and not the editor, so it shows what a save handed over, in the
    // stored order.
    std::vector<std::string> StoredNames() const
    {
        std::vector<std::string> names;
        for (const auto& location : data_->Locations())
            names.push_back(location.Name());
        return names;
    }

    QObject window_;
    // Declared before the data service, whose initialiser takes a path inside this folder.
    QTemporaryDir folder_;
    std::shared_ptr<LocationsDataService> data_ =
        std::make_shared<LocationsDataService>(folder_.filePath("VexoData"), test::Lookup());
    std::shared_ptr<test::ScriptedDialogService> dialogs_ = std::make_shared<test::ScriptedDialogService>();
    test::ErrorSinkRecorder errors_;
};

TEST_F(LocationsEditor, ANewRowTakesTheZoneOfZeroZeroAndEachCoordinateRecomputesIt)
{
    auto editor = Open();
    QSignalSpy added(editor.get(), &LocationsEditorViewModel::ItemAdded);
    editor->AddItemCmd()->Execute({});
    // The service starts without locations, so the added row is at index 0.
    ObservableLocation* row = Row(*editor, 0);
    EXPECT_EQ(editor->SelectedLocation(), row);
    EXPECT_EQ(added.count(), 1);
    EXPECT_EQ(row->TimeZoneId(), "Etc/GMT");

    // Attached after the row got its first zone, so the two signals counted below come from the
    // two coordinates alone.
    QSignalSpy zones(row, &ObservableLocation::TimeZoneIdChanged);
    row->SetLatitude(31.7619);  // the Algerian Sahara on the prime meridian, then El Paso
    EXPECT_EQ(row->TimeZoneId(), "Africa/Algiers");
    row->SetLongitude(-106.4850);
    EXPECT_EQ(row->TimeZoneId(), "America/Denver");
    EXPECT_EQ(zones.count(), 2);
}

// With damaged boundary data a new row and each coordinate typed leave the zone empty and
// tell the user; nothing is thrown into the event loop that delivered the edit.
TEST_F(LocationsEditor, ALookUpThatFailsLeavesTheZoneEmptyAndTellsTheUser)
{
    // Built directly because Open passes the working lookup.
    auto editor = std::make_unique<LocationsEditorViewModel>(&window_, data_, dialogs_, test::DamagedLookup());
    editor->AddItemCmd()->Execute({});
    ObservableLocation* row = Row(*editor, 0);
    EXPECT_TRUE(row->TimeZoneId().isEmpty());
    // The failed look-up for the new row reports once. This stops the test on any other count, as
    // the next lines read element 0.
    ASSERT_EQ(errors_.Errors().size(), 1u);
    EXPECT_TRUE(errors_.Errors()[0].Message.contains("timezones.geojson.geo.dat")) << errors_.Errors()[0].Message.toStdString();
    EXPECT_TRUE(errors_.Errors()[0].Message.contains("scripts/setup"));

    EXPECT_NO_THROW(row->SetLatitude(31.7619));
    EXPECT_NO_THROW(row->SetLongitude(-106.4850));
    EXPECT_EQ(row->Latitude(), 31.7619);
    EXPECT_EQ(row->Longitude(), -106.4850);
    EXPECT_TRUE(row->TimeZoneId().isEmpty());
    // One error from adding the row and one from each of the two coordinates. The typed values
    // stay, though their zone could not be found.
    EXPECT_EQ(errors_.Errors().size(), 3u);
}

TEST_F(LocationsEditor, AStoredZoneIsKeptUntilTheCoordinatesChange)
{
    // The zone contradicts the coordinates on purpose: they lie in Paris, so a look-up on opening
    // or on the height edit would replace Asia/Tokyo.
    data_->Assign({Location("Odd", "Asia/Tokyo", 48.8566, 2.3522, 0)});
    auto editor = Open();
    ObservableLocation* row = Row(*editor, 0);
    EXPECT_EQ(row->TimeZoneId(), "Asia/Tokyo");
    row->SetHeight(100);
    EXPECT_EQ(row->TimeZoneId(), "Asia/Tokyo");
    // A step of 0.0001 degrees is enough to have the zone looked up again.
    row->SetLongitude(2.3523);
    EXPECT_EQ(row->TimeZoneId(), "Europe/Paris");
}

TEST_F(LocationsEditor, DeletingAsksInTheSingularOrThePlural)
{
    data_->Assign({Location("1", "Etc/GMT", 0, 0, 0), Location("2", "Etc/GMT", 0, 0, 0),
                   Location("3", "Etc/GMT", 0, 0, 0), Location("4", "Etc/GMT", 0, 0, 0)});
    auto editor = Open();
    dialogs_->AnswerYesNo(MessageDialogResponse::Yes);
    Run(editor->DeleteItemCmd(), CommandParameter::FromObjects(QList<ObservableLocation*>{Row(*editor, 0)}));
    EXPECT_EQ(dialogs_->Calls().back().Message, "Delete the selected location?");
    dialogs_->AnswerYesNo(MessageDialogResponse::Yes);
    // The first deletion left three rows, now at 0 to 2. Their pointers are all gathered before
    // the command removes any of them.
    Run(editor->DeleteItemCmd(), CommandParameter::FromObjects(
                                     QList<ObservableLocation*>{Row(*editor, 0), Row(*editor, 1), Row(*editor, 2)}));
    EXPECT_EQ(dialogs_->Calls().back().Message, "Delete the selected locations?");
    EXPECT_TRUE(editor->Locations().empty());
    EXPECT_EQ(editor->SelectedLocation(), nullptr);
}

TEST_F(LocationsEditor, SavingStoresTheLocationsInOrdinalOrderOfTheirNames)
{
    auto editor = Open();
    for (const char* name : {"c", "A", "b"}) {
        editor->AddItemCmd()->Execute({});
        // Adding a row selects it, so the selected location is the one just added.
        editor->SelectedLocation()->SetName(name);
    }
    Run(editor->SaveItemsCmd());
    // Ordinal order compares character codes: "A" is 65, "b" 98 and "c" 99, whatever order the
    // rows were added in.
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"A", "b", "c"}));
    EXPECT_FALSE(editor->IsDirty());
    EXPECT_TRUE(dialogs_->Calls().empty());
    // Looks into the file itself: "A" has to come right after the bracket that opens the list.
    // indexOf returns -1 when the text is absent.
    EXPECT_NE(test::ContentOf(data_->FilePath()).indexOf(R"([{"Name":"A","TimeZoneId":"Etc/GMT")"), -1);
}

TEST_F(LocationsEditor, UnnamedRowsAreLeftOutOnlyAfterTheUserAgrees)
{
    auto editor = Open();
    editor->AddItemCmd()->Execute({});
    editor->AddItemCmd()->Execute({});
    editor->AddItemCmd()->Execute({});
    // Names the last of the three rows, which leaves two without a name, the number the question
    // has to give.
    editor->SelectedLocation()->SetName("named");
    dialogs_->AnswerYesNo(MessageDialogResponse::Yes);
    Run(editor->SaveItemsCmd());
    EXPECT_EQ(dialogs_->Calls().back().Title, "Locations Without Names");
    EXPECT_EQ(dialogs_->Calls().back().Message,
              "2 locations have no name and will not be saved. Save the other locations?");
    EXPECT_EQ(StoredNames(), std::vector<std::string>{"named"});
}

TEST_F(LocationsEditor, AFailedSaveShowsTheLocationMessageAndStaysOpen)
{
    data_->Assign({Location("Kept", "Etc/GMT", 0, 0, 0)});
    test::Await(data_->SaveAsync());
    // A folder in the file's place: the rename of the new content cannot succeed.
    const QString file = data_->FilePath();
    // The file has to go first, because a folder cannot be made where a file of that name stands.
    QFile::remove(file);
    QDir().mkpath(file + "/blocked");

    // Opening still works with the file gone, as the service holds "Kept" in memory.
    auto editor = Open();
    Row(*editor, 0)->SetName("Changed");
    QSignalSpy closed(editor.get(), &LocationsEditorViewModel::CloseRequested);
    // Yes asks for a save before closing. When that save fails, the close must be given up and the
    // row must still count as changed, or the edit would be lost.
    dialogs_->AnswerYesNo(MessageDialogResponse::Yes);
    Run(editor->CloseWindowCmd());
    EXPECT_EQ(closed.count(), 0);
    EXPECT_TRUE(editor->IsDirty());
    // Picks out the error dialogs, since the question about unsaved changes is in the record too.
    const auto errors = dialogs_->CallsOf(DialogKind::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors.back().Title, "Error Message");
    EXPECT_TRUE(errors.back().Message.startsWith(
        "The following error occurred while saving the location data:\r\n\r\n"));
}

// Both editors share their commands; each takes only its own kind of row from a selection.
TEST_F(LocationsEditor, DeleteTakesOnlyLocationRowsAndIsOfferedOnlyForThem)
{
    data_->Assign({Location("1", "Etc/GMT", 0, 0, 0), Location("2", "Etc/GMT", 0, 0, 0)});
    auto editor = Open();
    // A row of the other editor's kind, which can turn up in a selection because both kinds are
    // passed as plain QObject pointers.
    ObservableNatalRecord stranger(test::Lookup());
    const QVariant onlyStranger = CommandParameter::FromObjects(QList<QObject*>{&stranger});
    EXPECT_FALSE(editor->DeleteItemCmd()->CanExecute(onlyStranger));
    EXPECT_FALSE(editor->DeleteItemCmd()->CanExecute({}));

    const QVariant mixed = CommandParameter::FromObjects(QList<QObject*>{&stranger, Row(*editor, 1)});
    ASSERT_TRUE(editor->DeleteItemCmd()->CanExecute(mixed));
    dialogs_->AnswerYesNo(MessageDialogResponse::Yes);
    Run(editor->DeleteItemCmd(), mixed);
    // The singular shows that the foreign row is not counted: two objects are selected, but one
    // location.
    EXPECT_EQ(dialogs_->Calls().back().Message, "Delete the selected location?");
    ASSERT_EQ(editor->Locations().size(), 1);
    // The selected location was at index 1, so the one named "1" has to be left.
    EXPECT_EQ(Row(*editor, 0)->Name(), "1");
    EXPECT_TRUE(editor->IsDirty());
}

}  // namespace
}  // namespace orbalt
