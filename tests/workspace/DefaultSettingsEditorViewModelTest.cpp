/*
 * Drives the Default Settings Editor through its commands and its two blocks of settings, one for
 * the application defaults and one for the open workspace. An edit stays in its block and makes it
 * dirty until a save carries the application block to the defaults service and its file, and the
 * workspace block to the workspace. Closing asks about unsaved edits first. A scripted dialog
 * service supplies the answers and records the calls, and the last test uses a settings block
 * alone, without the editor.
 */
#include <memory>
#include <stdexcept>

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QSignalSpy>

#include "natal_locations/LocationsDataService.h"
#include "natal_locations/NatalRecordsDataService.h"
#include "services/Mvvm/AsyncRelayCommand.h"
#include "services/RecentFiles/RecentFilesManager.h"
#include "services/Theme/ThemeSettingsService.h"
#include "support/Await.h"
#include "support/ErrorSinkRecorder.h"
#include "workspace/DefaultSettingsEditorViewModel.h"
#include "viewmodels/GeneratorStudyViewModel.h"
#include "workspace/MainViewModel.h"
#include "workspace/WorkspaceTestSupport.h"

namespace orbalt::test {
namespace {

class DefaultSettingsEditorViewModelTest : public ::testing::Test {
protected:
    DefaultSettingsEditorViewModelTest()
    {
        // The two lists are filled before the editor is built, and the tests choose from them by
        // row: Paris is location row 0, Sydney row 1.
        locations = std::make_shared<LocationsDataService>(sandbox.AppData->SharedFolder(), SharedLookupPointer());
        natalRecords = std::make_shared<NatalRecordsDataService>(sandbox.AppData->SharedFolder(), SharedLookupPointer());
        locations->Assign({Location("Paris", "Europe/Paris", 48.8566, 2.3522, 115),
                           Location("Sydney", "Australia/Sydney", -33.8688, 151.2093, 10)});
        natalRecords->Assign({NatalRecord("Ada", LocalDateTime::FromFields(1815, 12, 10, 12), "Europe/London", "London",
                                          51.5072, -0.1276, 36)});
        main = std::make_unique<MainViewModel>(sandbox.Dialogs, sandbox.Dialogs, sandbox.Repository,
                                               std::make_shared<RecentFilesManager>(sandbox.AppData), sandbox.Dialogs,
                                               sandbox.Activity, std::make_shared<ThemeSettingsService>(sandbox.AppData));
        // Built last, since it takes a reference to the main view model and shares the two lists.
        editor = NewEditor();
    }
    // The hook is set through a static function and so outlives the fixture. Clearing it here,
    // which also happens after a failed assertion, keeps a failing write from leaking into the
    // next test.
    void TearDown() override { FileStore::SetBeforeReplaceHookForTesting({}); }

    std::unique_ptr<DefaultSettingsEditorViewModel> NewEditor()
    {
        return std::make_unique<DefaultSettingsEditorViewModel>(nullptr, sandbox.Defaults, *main, sandbox.Dialogs,
                                                                locations, natalRecords);
    }
    QString SettingsFile() const { return QDir(sandbox.AppData->AppFolder()).filePath("DefaultSettings.json"); }
    WorkspaceViewModel& Workspace() const { return *main->WorkspaceViewModel(); }
    void Save() { Await(editor->SaveCommand()->ExecuteAsync(QVariant())); }
    void Close() { Await(editor->CloseCommand()->ExecuteAsync(QVariant())); }

    // Members are destroyed in reverse order, so the editor goes before the main view model it
    // refers to, and the sandbox goes last.
    WorkspaceSandbox sandbox;
    std::shared_ptr<LocationsDataService> locations;
    std::shared_ptr<NatalRecordsDataService> natalRecords;
    std::unique_ptr<MainViewModel> main;
    std::unique_ptr<DefaultSettingsEditorViewModel> editor;
};

// A fresh editor has nothing to save, and its selections come from the stored defaults.
TEST_F(DefaultSettingsEditorViewModelTest, StartsFromBothLevelsCleanWithTheirOwnValuesSelected)
{
    DefaultSettingsViewModel& application = *editor->ApplicationSettings();
    const DefaultSettingsModel& defaults = sandbox.Defaults->GetSettings();
    EXPECT_FALSE(application.IsDirty());
    EXPECT_FALSE(editor->SaveCommand()->CanExecute(QVariant()));
    // The selected location is the stored one and not a list entry, so there is a location
    // although the row is -1.
    EXPECT_EQ(application.SelectedLocationRow(), -1);
    ASSERT_TRUE(application.SelectedLocation().has_value());
    EXPECT_EQ(application.SelectedLocation()->Name(), defaults.Location.Name());
    // The index counts positions in the item list, so it is turned back into a house system
    // through the item before comparing.
    EXPECT_EQ(application.HouseSystemItems()[static_cast<std::size_t>(application.SelectedHouseSystemIndex())].Value(),
              defaults.HouseSystem);
    EXPECT_EQ(application.ZodiacSystemItems().size(), 2u);
    EXPECT_EQ(application.HouseSystemItems().size(), 11u);
    EXPECT_EQ(application.HouseSystemItems().front().Value(), HouseSystem::Equal);
    EXPECT_EQ(application.HouseSystemItems().back().Value(), HouseSystem::WholeSign);
    // Compares addresses: the block must show the service's own collection, not a copy that would
    // miss later changes.
    EXPECT_EQ(&application.Locations(), &locations->Locations());
}

TEST_F(DefaultSettingsEditorViewModelTest, ClosingWithoutEditsClosesAtOnceAndWritesNothing)
{
    QSignalSpy closed(editor.get(), &DefaultSettingsEditorViewModel::CloseRequested);
    Close();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_TRUE(sandbox.Dialogs->Calls().empty());
    EXPECT_FALSE(QFileInfo::exists(SettingsFile()));
}

TEST_F(DefaultSettingsEditorViewModelTest, SavingTheApplicationOrbWritesTheFileAndReachesNewWorkspacesOnly)
{
    // Taken before the save, to show that the open workspace keeps its own orb while a newly
    // created one gets 5.
    const double workspaceOrb = Workspace().DefaultSettingsModel().AspectOrb;
    editor->ApplicationSettings()->SetAspectOrb(5.0);
    EXPECT_TRUE(editor->SaveCommand()->CanExecute(QVariant()));
    Save();

    EXPECT_FALSE(editor->SaveCommand()->CanExecute(QVariant()));
    EXPECT_EQ(sandbox.Defaults->GetSettings().AspectOrb, 5.0);
    ASSERT_TRUE(QFileInfo::exists(SettingsFile()));
    EXPECT_TRUE(WorkspaceSandbox::ReadFile(SettingsFile()).contains("\"AspectOrb\": 5"));
    EXPECT_FALSE(Workspace().IsDirty());
    EXPECT_EQ(Workspace().DefaultSettingsModel().AspectOrb, workspaceOrb);
    EXPECT_EQ(sandbox.Repository->NewWorkspace()->DefaultSettingsModel().AspectOrb, 5.0);
    // Nothing is left to ask about.
    QSignalSpy closed(editor.get(), &DefaultSettingsEditorViewModel::CloseRequested);
    Close();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_TRUE(sandbox.Dialogs->Calls().empty());
}

TEST_F(DefaultSettingsEditorViewModelTest, SavingTheWorkspaceStartDirtiesTheWorkspaceAndLeavesTheFileAlone)
{
    // Only the workspace block is edited, so the settings file, which does not exist at the start,
    // must still be absent after the save.
    const LocalDateTime start = LocalDateTime::FromFields(2026, 3, 20);
    editor->WorkspaceSettings()->SetStartDateTime(start);
    Save();
    EXPECT_EQ(Workspace().DefaultSettingsModel().StartDateTime, start);
    EXPECT_TRUE(Workspace().IsDirty());
    EXPECT_FALSE(QFileInfo::exists(SettingsFile()));
    // The next new study of this workspace starts there.
    Workspace().NewStudyCmd("NewSignIngressesStudyCmd")->Execute(QVariant());
    // The cast gives null when the selected study is of another type, and the assertion then stops
    // the test before the pointer is used.
    auto* study = qobject_cast<GeneratorStudyViewModel*>(Workspace().SelectedStudyViewModel());
    ASSERT_NE(study, nullptr);
    EXPECT_EQ(study->StartDateTime(), start);
}

TEST_F(DefaultSettingsEditorViewModelTest, AChosenLocationIsACopyOfTheListEntry)
{
    // Row 1 is Sydney. After the save the list is replaced by a single entry with another name and
    // latitude 0, so a workspace that still looked into the list could not report Sydney at
    // -33.8688.
    editor->WorkspaceSettings()->SetSelectedLocationRow(1);
    EXPECT_TRUE(editor->WorkspaceSettings()->IsDirty());
    Save();
    locations->Assign({Location("Sydney moved", "Australia/Sydney", 0, 0, 0)});
    EXPECT_EQ(Workspace().DefaultSettingsModel().Location.Name(), "Sydney");
    EXPECT_EQ(Workspace().DefaultSettingsModel().Location.Latitude(), -33.8688);
}

TEST_F(DefaultSettingsEditorViewModelTest, ClearingASelectionOnlyClearsTheBox)
{
    DefaultSettingsViewModel& block = *editor->ApplicationSettings();
    const std::string before = block.WorkingCopy().NatalRecord.Name();
    // An index of -1 means no choice. It empties the box only: the working copy keeps its natal
    // record and the block stays clean, so a later save has nothing to write from it.
    block.SetSelectedNatalRecordRow(-1);
    block.SetSelectedHouseSystemIndex(-1);
    EXPECT_FALSE(block.SelectedNatalRecord().has_value());
    EXPECT_EQ(block.SelectedHouseSystemIndex(), -1);
    EXPECT_FALSE(block.IsDirty());
    EXPECT_EQ(block.WorkingCopy().NatalRecord.Name(), before);
}

// Being dirty records that an edit was made; it is not a comparison with the stored value. With a
// stored orb of 2, setting 3 and then 2 again leaves the block dirty.
TEST_F(DefaultSettingsEditorViewModelTest, AnEditUndoneByHandStillCounts)
{
    DefaultSettingsViewModel& block = *editor->ApplicationSettings();
    const double orb = block.TransitOrb();
    block.SetTransitOrb(orb + 1);
    block.SetTransitOrb(orb);
    EXPECT_TRUE(block.IsDirty());
    // The spy starts after the two edits, so it sees only the next call, which sets the value
    // already held and must not signal.
    QSignalSpy dirty(&block, &DefaultSettingsViewModel::IsDirtyChanged);
    block.SetTransitOrb(orb);
    EXPECT_EQ(dirty.count(), 0);
}

// Closing with unsaved edits: the answer decides.
struct CloseCase {
    const char* Name;
    // Without a value no answer is scripted, which stands for a dialog closed without pressing a
    // button.
    std::optional<MessageDialogResponse> Answer;
    bool Closes;
    bool Saved;
};

// The base fixture takes no parameter, so the parameter interface is added beside it to reuse the
// same set-up in a parameterised test.
class DefaultSettingsEditorCloseTest : public DefaultSettingsEditorViewModelTest,
                                       public ::testing::WithParamInterface<CloseCase> {};

TEST_P(DefaultSettingsEditorCloseTest, AsksAndDoesWhatTheAnswerSays)
{
    const CloseCase& c = GetParam();
    const double applicationOrb = sandbox.Defaults->GetSettings().AspectOrb;
    const double workspaceOrb = Workspace().DefaultSettingsModel().TransitOrb;
    // Both levels are edited, yet the close must ask one question for the two, and the answer must
    // apply to both. The edits add 2 to each stored orb, so saved and unsaved values cannot be
    // confused.
    editor->ApplicationSettings()->SetAspectOrb(applicationOrb + 2);
    editor->WorkspaceSettings()->SetTransitOrb(workspaceOrb + 2);
    if (c.Answer)
        sandbox.Dialogs->AnswerYesNoCancel(*c.Answer);
    QSignalSpy closed(editor.get(), &DefaultSettingsEditorViewModel::CloseRequested);

    Close();

    // Asserted rather than expected, because the next line takes the first recorded call and that
    // needs one to exist.
    ASSERT_EQ(sandbox.Dialogs->CountOf(DialogKind::YesNoCancel), 1);
    const DialogCall& question = sandbox.Dialogs->Calls().front();
    EXPECT_EQ(question.Title, "Unsaved Changes");
    EXPECT_EQ(question.Message, "Would you like to save your changes before closing?");
    EXPECT_EQ(closed.count(), c.Closes ? 1 : 0);
    EXPECT_EQ(sandbox.Defaults->GetSettings().AspectOrb, c.Saved ? applicationOrb + 2 : applicationOrb);
    EXPECT_EQ(Workspace().DefaultSettingsModel().TransitOrb, c.Saved ? workspaceOrb + 2 : workspaceOrb);
    EXPECT_EQ(Workspace().IsDirty(), c.Saved);
    // Unsaved edits stay in the blocks (and go with the window when it closes).
    EXPECT_EQ(editor->ApplicationSettings()->IsDirty(), !c.Saved);
}

// Only Yes saves. Yes and No both close, while Cancel and a dialog closed without a button leave
// the editor open with its edits.
INSTANTIATE_TEST_SUITE_P(Answers, DefaultSettingsEditorCloseTest,
                         ::testing::Values(CloseCase{"Yes", MessageDialogResponse::Yes, true, true},
                                           CloseCase{"No", MessageDialogResponse::No, true, false},
                                           CloseCase{"Cancel", MessageDialogResponse::Cancel, false, false},
                                           CloseCase{"ClosedWithoutAButton", std::nullopt, false, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(DefaultSettingsEditorViewModelTest, AFailedWriteIsShownKeepsTheEditsAndTheEditorOpen)
{
    // Kept to show that after the failed write the service reports the old orb again, while the
    // block still holds the edited one.
    const double orb = sandbox.Defaults->GetSettings().AspectOrb;
    editor->ApplicationSettings()->SetAspectOrb(orb + 1);
    editor->WorkspaceSettings()->SetAspectOrb(9);
    // Throws during the save, so the write fails with a known text that the error message must
    // repeat.
    FileStore::SetBeforeReplaceHookForTesting([](const QString&) { throw IOError("The disk is full."); });
    // Yes makes the close run the save, whose failure must then stop the close.
    sandbox.Dialogs->AnswerYesNoCancel(MessageDialogResponse::Yes);
    QSignalSpy closed(editor.get(), &DefaultSettingsEditorViewModel::CloseRequested);

    Close();

    EXPECT_EQ(closed.count(), 0);
    ASSERT_EQ(sandbox.Dialogs->CountOf(DialogKind::Error), 1);
    EXPECT_EQ(sandbox.Dialogs->CallsOf(DialogKind::Error).front().Message,
              "The following error occurred while saving the default settings:\r\nThe disk is full.");
    EXPECT_EQ(sandbox.Defaults->GetSettings().AspectOrb, orb);
    EXPECT_TRUE(editor->ApplicationSettings()->IsDirty());
    EXPECT_EQ(editor->ApplicationSettings()->AspectOrb(), orb + 1);
    // The workspace block was not reached: still edited, not saved.
    EXPECT_TRUE(editor->WorkspaceSettings()->IsDirty());
    // The application block is saved first, so its failure ends the save before the workspace gets
    // its orb of 9.
    EXPECT_FALSE(Workspace().IsDirty());

    // With the hook gone the same edits are saved without being entered again, which shows that
    // the failure lost neither block's changes.
    FileStore::SetBeforeReplaceHookForTesting({});
    Save();
    EXPECT_EQ(sandbox.Defaults->GetSettings().AspectOrb, orb + 1);
    EXPECT_EQ(Workspace().DefaultSettingsModel().AspectOrb, 9);
}

// A stored value that names no member (a house system 0, a zodiac 9) shows no choice and stays
// as it is until one is chosen.
TEST(DefaultSettingsViewModelTest, AStoredValueWithoutAChoiceShowsNoneAndIsKept)
{
    DefaultSettingsModel defaults;  // house system 0: no member
    // The cast makes a value outside the two zodiac systems offered, as a file could hold it.
    defaults.ZodiacSystem = static_cast<ZodiacSystem>(9);
    ObservableCollection<Location> locations;
    ObservableCollection<NatalRecord> natalRecords;
    DefaultSettingsViewModel settings(defaults, locations, natalRecords);
    EXPECT_EQ(settings.SelectedHouseSystemIndex(), -1);
    EXPECT_EQ(settings.SelectedZodiacSystemIndex(), -1);
    // The reference plane does have a matching choice, so a missing choice in the other two boxes
    // does not affect it.
    EXPECT_EQ(settings.SelectedReferencePlaneIndex(), 0);
    // Another field is edited and saved, so the block really writes to the model. The values 0 and
    // 9 must pass through unchanged rather than become -1 or the first choice.
    settings.SetAspectOrb(4);
    settings.SaveChanges();
    EXPECT_EQ(static_cast<int>(defaults.HouseSystem), 0);
    EXPECT_EQ(static_cast<int>(defaults.ZodiacSystem), 9);
    EXPECT_EQ(defaults.AspectOrb, 4);
}

}  // namespace
}  // namespace orbalt::test
