/*
 * Drives a workspace view model through its new, copy and delete commands and checks the study
 * list, the selection, the dirty flag, and the dialogs and status texts the sandbox records.
 * Commands act on the selected study, and creating, adding or copying one moves the selection to
 * it, so many tests depend on the order of their steps. A dialog answer has to be scripted before
 * the command that asks for it. Tests about unsaved changes first reset the dirty flag, because
 * their own setup raises it. Two tables pair a fixture with parameters for deletes and copy names,
 * and a third runs whole sequences of user steps.
 */
#include <functional>
#include <future>
#include <limits>
#include <memory>

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "documents/StudyEntryJson.h"
#include "support/Await.h"
#include "services/Mvvm/AsyncRelayCommand.h"
#include "services/Mvvm/RelayCommand.h"
#include "viewmodels/KindStudyViewModel.h"
#include "workspace/NewStudyCommandManager.h"
#include "workspace/StudyEntryMapper.h"
#include "workspace/StudyTestSupport.h"
#include "workspace/TimelineStudyViewModel.h"
#include "workspace/WorkspaceTestSupport.h"
#include "workspace/WorkspaceViewModel.h"

namespace orbalt::test {
namespace {

class WorkspaceViewModelTest : public ::testing::Test {
protected:
    // Builds the workspace from the sandbox's repository, so the sandbox must already exist when
    // this initialiser runs; the member order below guarantees it.
    WorkspaceViewModelTest() : workspace(sandbox.Repository->NewWorkspace()) {}

    // Creates a study of the kind through its new-study command, as the menu does.
    StudyViewModel* NewStudy(const char* commandName = "NewSignIngressesStudyCmd")
    {
        ICommand* command = workspace->NewStudyCmd(QString::fromLatin1(commandName));
        EXPECT_NE(command, nullptr);
        command->Execute(QVariant());
        // Returns the selection, not a result of the command, so it gives the new study only
        // because creating one also selects it.
        return workspace->SelectedStudyViewModel();
    }
    // Three studies named A, B and C, clean, the last selected.
    void ThreeStudies()
    {
        for (const char* name : {"A", "B", "C"})
            NewStudy()->SetName(QString::fromLatin1(name));
        // Creating and renaming both raise the dirty flag, so the reset has to come last. What
        // remains then counts as the saved state that later changes are measured against.
        workspace->ResetIsDirty();
    }
    // Lists names in collection order, so a joined string such as "B,C,A" checks membership and
    // order in one comparison.
    QStringList Names() const
    {
        QStringList names;
        for (const auto& study : workspace->StudyViewModels())
            names.append(study->Name());
        return names;
    }
    // Waits until the asynchronous command has finished, question included. Script the yes/no
    // answer before calling this: without one the question counts as closed and nothing is
    // deleted.
    void Delete() { Await(workspace->DeleteStudyCmd()->ExecuteAsync(QVariant())); }
    void Copy() { Await(workspace->CopyStudyCmd()->ExecuteAsync(QVariant())); }

    // Declared before the workspace on purpose: members are built in this order and destroyed in
    // reverse, so the repository and its services are there for the workspace's whole life.
    WorkspaceSandbox sandbox;
    std::unique_ptr<WorkspaceViewModel> workspace;
};

TEST_F(WorkspaceViewModelTest, ANewWorkspaceIsEmptyCleanUnlockedAndNamedNewWorkspace)
{
    EXPECT_EQ(workspace->Name(), "New workspace");
    EXPECT_TRUE(workspace->StudyViewModels().empty());
    EXPECT_FALSE(workspace->IsDirty());
    EXPECT_FALSE(workspace->IsLocked());
    EXPECT_EQ(workspace->SelectedStudyViewModel(), nullptr);
    EXPECT_FALSE(workspace->IsSelectedStudyParametersDefined());
}

TEST_F(WorkspaceViewModelTest, OffersOneNewStudyCommandPerKindAndTheTimeline)
{
    int count = 0;
    for (const StudyKindEntry& kind : NewStudyCommandManager::Kinds()) {
        EXPECT_NE(workspace->NewStudyCmd(kind.CommandName), nullptr) << kind.CommandName.toStdString();
        ++count;
    }
    // Pins the size of the kinds table, so adding or removing a kind means changing this number as
    // well.
    EXPECT_EQ(count, 42);
    EXPECT_NE(workspace->NewStudyCmd("NewTimelineStudyCmd"), nullptr);
    EXPECT_NE(workspace->NewStudyCmd("NewHeliacalPhenomenonStudyCmd"), nullptr);
    // An unknown command name gives a null pointer, so callers have to check before they execute.
    EXPECT_EQ(workspace->NewStudyCmd("NewNothingStudyCmd"), nullptr);
}

TEST_F(WorkspaceViewModelTest, ANewStudyIsAppendedSelectedAndMakesTheWorkspaceDirty)
{
    StudyViewModel* study = NewStudy("NewLunarPhasesStudyCmd");
    ASSERT_NE(study, nullptr);
    EXPECT_EQ(study->Name(), "Lunar Phases");
    EXPECT_EQ(workspace->StudyViewModels().size(), 1);
    EXPECT_TRUE(workspace->IsDirty());
    // The "Transient: " prefix comes from the recording status bar and shows which method was
    // called; the workspace itself sends only "Study Created".
    EXPECT_EQ(sandbox.Activity->Texts.back(), "Transient: Study Created");
}

TEST_F(WorkspaceViewModelTest, ANewTimelineIsLinkedToTheWorkspace)
{
    // An ordinary study comes first so the timeline has something to offer. The count of 1 below,
    // with two studies in the workspace, shows that the timeline does not list itself.
    NewStudy();
    auto* timeline = qobject_cast<TimelineStudyViewModel*>(NewStudy("NewTimelineStudyCmd"));
    ASSERT_NE(timeline, nullptr);
    EXPECT_EQ(timeline->Name(), "Timeline");
    EXPECT_EQ(timeline->Workspace(), workspace.get());
    EXPECT_EQ(timeline->SelectableStudies()->Count(), 1);
}

TEST_F(WorkspaceViewModelTest, WhileLockedNoStudyIsCreatedCopiedOrDeleted)
{
    NewStudy();
    workspace->SetIsLocked(true);
    EXPECT_FALSE(workspace->NewStudyCmd("NewSignIngressesStudyCmd")->CanExecute(QVariant()));
    EXPECT_FALSE(workspace->CopyStudyCmd()->CanExecute(QVariant()));
    EXPECT_FALSE(workspace->DeleteStudyCmd()->CanExecute(QVariant()));
    workspace->SetIsLocked(false);
    // Checked again after unlocking with the same study still selected, which shows that the lock
    // alone had disabled the commands.
    EXPECT_TRUE(workspace->NewStudyCmd("NewSignIngressesStudyCmd")->CanExecute(QVariant()));
    EXPECT_TRUE(workspace->DeleteStudyCmd()->CanExecute(QVariant()));
}

// Which study is selected after the delete, by the index deleted (of A, B, C).
struct DeleteCase {
    const char* Name;
    int Deleted;
    const char* Remaining;
    const char* SelectedAfter;
};

class WorkspaceDeleteTest : public WorkspaceViewModelTest, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(WorkspaceDeleteTest, SelectsTheStudyBeforeTheDeletedOneOrTheFirst)
{
    const DeleteCase& c = GetParam();
    ThreeStudies();
    StudyViewModel* doomed = workspace->StudyViewModels().at(c.Deleted).get();
    // Taken before the delete, because the signal is compared with this id once the study has left
    // the workspace and its pointer should no longer be used.
    const QUuid id = doomed->Id();
    // Delete acts on the selection, and the setup leaves C selected, so the study under test has
    // to be selected explicitly.
    workspace->SetSelectedStudyViewModel(doomed);
    QSignalSpy deleted(workspace.get(), &StudyWorkspaceBase::StudyDeleted);
    sandbox.Dialogs->AnswerYesNo(MessageDialogResponse::Yes);

    Delete();

    EXPECT_EQ(Names().join(","), QString::fromLatin1(c.Remaining));
    ASSERT_NE(workspace->SelectedStudyViewModel(), nullptr);
    EXPECT_EQ(workspace->SelectedStudyViewModel()->Name(), QString::fromLatin1(c.SelectedAfter));
    // The signal must come exactly once and carry the id of the deleted study, not its index.
    ASSERT_EQ(deleted.count(), 1);
    EXPECT_EQ(deleted.at(0).at(0).value<QUuid>(), id);
    EXPECT_TRUE(workspace->IsDirty());
    EXPECT_EQ(sandbox.Activity->Texts.back(), "Transient: Study Deleted");
    // Looks at the last recorded dialog, so this also fails if another dialog follows the
    // confirmation.
    const DialogCall& question = sandbox.Dialogs->Calls().back();
    EXPECT_EQ(question.Kind, DialogKind::YesNo);
    EXPECT_EQ(question.Title, "Confirmation Request");
    EXPECT_EQ(question.Message, "Delete the selected study?");
}

// The new selection is the deleted index minus one, but not below zero. Deleting index 2 (C)
// selects index 1, B; deleting index 1 (B) selects index 0, A; deleting index 0 (A) stays at 0,
// which is now B.
INSTANTIATE_TEST_SUITE_P(Cases, WorkspaceDeleteTest,
                         ::testing::Values(DeleteCase{"First", 0, "B,C", "B"}, DeleteCase{"Middle", 1, "A,C", "A"},
                                           DeleteCase{"Third", 2, "A,B", "B"}),
                         [](const auto& info) { return std::string(info.param.Name); });

// The edge of the selection rule: with neither a previous nor a first study left, the selection
// becomes null.
TEST_F(WorkspaceViewModelTest, DeletingTheOnlyStudyLeavesNoSelection)
{
    NewStudy();
    sandbox.Dialogs->AnswerYesNo(MessageDialogResponse::Yes);
    Delete();
    EXPECT_TRUE(workspace->StudyViewModels().empty());
    EXPECT_EQ(workspace->SelectedStudyViewModel(), nullptr);
}

TEST_F(WorkspaceViewModelTest, AnsweringNoOrClosingTheQuestionDeletesNothingAndLeavesTheWorkspaceClean)
{
    ThreeStudies();
    // One answer is scripted for two deletes: the first call uses up the No, and the second finds
    // none left. The count of 2 at the end proves that both calls did ask.
    sandbox.Dialogs->AnswerYesNo(MessageDialogResponse::No);
    Delete();
    Delete();  // unscripted: the question closed without a button
    EXPECT_EQ(Names().join(","), "A,B,C");
    EXPECT_FALSE(workspace->IsDirty());
    EXPECT_EQ(sandbox.Dialogs->CountOf(DialogKind::YesNo), 2);
}

TEST_F(WorkspaceViewModelTest, DeletingAStudyTheTimelineFollowsDropsItFromTheTimelinesSources)
{
    StudyViewModel* source = NewStudy();
    auto* timeline = qobject_cast<TimelineStudyViewModel*>(NewStudy("NewTimelineStudyCmd"));
    ASSERT_NE(timeline, nullptr);
    ASSERT_TRUE(timeline->SelectableStudies()->SetSelected(0, true));
    // Makes sure the timeline really follows the source first; otherwise the empty list after the
    // delete would prove nothing.
    ASSERT_EQ(timeline->TimelineStudy().StudyIds.size(), 1u);
    // Creating the timeline selected it, so without this line the delete would remove the timeline
    // instead of its source.
    workspace->SetSelectedStudyViewModel(source);
    sandbox.Dialogs->AnswerYesNo(MessageDialogResponse::Yes);

    Delete();

    // The study has to leave both lists: the ids the timeline has stored and the studies it offers
    // for selection.
    EXPECT_TRUE(timeline->TimelineStudy().StudyIds.empty());
    EXPECT_EQ(timeline->SelectableStudies()->Count(), 0);
}

// Copy naming: " (copy)" once, never twice.
struct CopyNameCase {
    const char* Name;
    const char* Original;
    const char* Copied;
};

class WorkspaceCopyNameTest : public WorkspaceViewModelTest, public ::testing::WithParamInterface<CopyNameCase> {};

// The suffix is looked for anywhere in the name, not just at its end: "Mars (copy) 2" stays as it
// is, while "copy of Mars" lacks the parenthesised form and becomes "copy of Mars (copy)".
TEST_P(WorkspaceCopyNameTest, AppendsCopyUnlessTheNameHasIt)
{
    NewStudy()->SetName(QString::fromUtf8(GetParam().Original));
    Copy();
    // A name that already has the suffix is reused unchanged, so two studies may share a name. The
    // size shows that a copy was made even where the names cannot.
    ASSERT_EQ(workspace->StudyViewModels().size(), 2);
    EXPECT_EQ(workspace->SelectedStudyViewModel()->Name(), QString::fromUtf8(GetParam().Copied));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WorkspaceCopyNameTest,
    ::testing::Values(CopyNameCase{"Plain", "Venus Stations", "Venus Stations (copy)"},
                      CopyNameCase{"AlreadyACopy", "Venus Stations (copy)", "Venus Stations (copy)"},
                      CopyNameCase{"CopyInTheMiddle", "Mars (copy) 2", "Mars (copy) 2"},
                      CopyNameCase{"CopyWithoutParentheses", "copy of Mars", "copy of Mars (copy)"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(WorkspaceViewModelTest, ACopyOfALockedStudyWithEventsKeepsItsSettingsButNotItsEventsOrLock)
{
    auto* created = qobject_cast<KindStudyViewModel*>(NewStudy());
    ASSERT_NE(created, nullptr);
    created->SetFilterScript("Sun.Longitude > 10");
    created->LoadDataGridLayout({{"DateTime", 1, true}, {"EventTypeName", 0, false}});
    // Three events, at noon on 1, 2 and 3 January 2024, each with as many metrics as this study
    // exports.
    created->EventModel().SetEvents(EventsFor(created->EventModel(), 3));
    // The study as a saved workspace gives it back: locked, with its events.
    const GridLayoutRecord layout = created->DataGridLayoutRecord();
    // Writes the study to JSON and reads it back, as a saved workspace would. The layout is passed
    // by address, so it is held in a local variable that outlives the call.
    StudyEntry entry = StudyEntryJson::ReadDocument(StudyEntryJson::WriteDocument(created->EventModel(), &layout));
    workspace->AddStudy(StudyEntryMapper::CreateViewModel(std::move(entry), sandbox.Services().Study));
    auto* original = qobject_cast<KindStudyViewModel*>(workspace->SelectedStudyViewModel());
    ASSERT_NE(original, nullptr);
    // The premise of the test: the reloaded study is locked, so an unlocked copy below means the
    // lock was dropped and not that it was never there.
    ASSERT_TRUE(original->IsLocked());
    workspace->ResetIsDirty();

    Copy();

    auto* copy = qobject_cast<KindStudyViewModel*>(workspace->SelectedStudyViewModel());
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, original);
    EXPECT_EQ(copy->TypeName(), original->TypeName());
    // "Sign Ingresses" is the name the study was created with; it was never renamed here, so the
    // copy's name is that plus the suffix.
    EXPECT_EQ(copy->Name(), "Sign Ingresses (copy)");
    EXPECT_EQ(copy->FilterScript(), "Sun.Longitude > 10");
    EXPECT_EQ(copy->DataGridLayout().ColumnLayouts(), original->DataGridLayout().ColumnLayouts());
    EXPECT_TRUE(copy->EventModel().Events().empty());
    EXPECT_FALSE(copy->IsLocked());
    EXPECT_FALSE(copy->IsRunComplete());
    // A study of its own: the timeline and a delete tell the two apart.
    EXPECT_NE(copy->Id(), original->Id());
    // The original keeps its events and its lock.
    EXPECT_EQ(original->EventModel().Events().size(), 3u);
    EXPECT_TRUE(original->IsLocked());
    EXPECT_TRUE(workspace->IsDirty());
    EXPECT_EQ(sandbox.Activity->Texts.back(), "Transient: Study Copied");
}

// The command stays enabled for a timeline but leaves the study list and the dirty flag alone, so
// an enabled copy command does not promise a new study.
TEST_F(WorkspaceViewModelTest, CopyingTheTimelineIsAllowedButDoesNothing)
{
    NewStudy("NewTimelineStudyCmd");
    workspace->ResetIsDirty();
    EXPECT_TRUE(workspace->CopyStudyCmd()->CanExecute(QVariant()));
    Copy();
    EXPECT_EQ(workspace->StudyViewModels().size(), 1);
    EXPECT_FALSE(workspace->IsDirty());
}

TEST_F(WorkspaceViewModelTest, ACopyThatCannotBeWrittenIsReportedAndChangesNothing)
{
    NewStudy();
    // An orb that is not a number cannot be stored.
    auto* aspects = qobject_cast<KindStudyViewModel*>(NewStudy("NewGrandTrinesStudyCmd"));
    ASSERT_NE(aspects, nullptr);
    // Not-a-number has no JSON form, so the copy fails while the study is being written, before
    // anything is added to the workspace.
    aspects->SetAspectOrb(std::numeric_limits<double>::quiet_NaN());
    workspace->ResetIsDirty();

    Copy();

    EXPECT_EQ(workspace->StudyViewModels().size(), 2);
    EXPECT_EQ(workspace->SelectedStudyViewModel(), aspects);
    EXPECT_FALSE(workspace->IsDirty());
    ASSERT_EQ(sandbox.Dialogs->CountOf(DialogKind::Error), 1);
    const DialogCall error = sandbox.Dialogs->CallsOf(DialogKind::Error).front();
    EXPECT_EQ(error.Title, "Error Message");
    // Only the fixed opening is compared; the text after the line break is left unchecked.
    EXPECT_TRUE(error.Message.startsWith("The following error occurred while copying the study:\r\n"));
}

TEST_F(WorkspaceViewModelTest, MovingAStudyMakesTheWorkspaceDirtyRenamingTheWorkspaceDoesNot)
{
    ThreeStudies();
    workspace->SetName("Renamed");
    EXPECT_FALSE(workspace->IsDirty());
    // Takes A out of A,B,C and puts it back at index 2, which gives B,C,A.
    workspace->StudyViewModels().Move(0, 2);
    EXPECT_EQ(Names().join(","), "B,C,A");
    EXPECT_TRUE(workspace->IsDirty());
}

TEST_F(WorkspaceViewModelTest, AStudyThatBecomesDirtyMakesTheWorkspaceDirtyWhetherSelectedOrNot)
{
    ThreeStudies();
    StudyViewModel* notSelected = workspace->StudyViewModels().at(0).get();
    ASSERT_NE(workspace->SelectedStudyViewModel(), notSelected);
    notSelected->SetName("Renamed in the background");
    EXPECT_TRUE(workspace->IsDirty());

    // The reset also clears the renamed study's own flag, and it gives the second half a clean
    // start, so the selected study's rename alone must raise the workspace's flag.
    workspace->ResetIsDirty();
    EXPECT_FALSE(notSelected->IsDirty());
    workspace->SelectedStudyViewModel()->SetName("Selected");
    EXPECT_TRUE(workspace->IsDirty());
}

TEST_F(WorkspaceViewModelTest, ResetIsDirtyCleansEveryStudy)
{
    ThreeStudies();
    // Flags the studies directly, without changing their content, so the reset has to clear each
    // study and not only the workspace's own flag.
    for (const auto& study : workspace->StudyViewModels())
        study->SetIsDirty(true);
    workspace->ResetIsDirty();
    for (const auto& study : workspace->StudyViewModels())
        EXPECT_FALSE(study->IsDirty());
    EXPECT_FALSE(workspace->IsDirty());
}

TEST_F(WorkspaceViewModelTest, ARunningStudyCannotBeCopiedOrDeletedButAnIdleOneCan)
{
    ThreeStudies();
    auto model = std::make_shared<ScriptedStudy>();
    // Holds the search open so the study is still running while the commands are checked. The
    // future is shared because the lambda goes into a copyable function object, and a plain future
    // can only be moved.
    std::promise<void> release;
    std::shared_future<void> gate = release.get_future().share();
    model->Search = [gate](const std::stop_token&, const ProgressCallback&) {
        gate.wait();
        return DailyEvents(2);
    };
    RecordingServices recording;
    auto owned = std::make_unique<ScriptedStudyViewModel>(model, recording.Bundle());
    // Keeps a plain pointer, since ownership moves into the workspace on the next line.
    ScriptedStudyViewModel* running = owned.get();
    workspace->AddStudy(std::move(owned));
    // Attached after the study is added, so the signals counted come from the run starting and not
    // from the setup.
    QSignalSpy states(workspace.get(), &WorkspaceViewModel::CommandStatesChanged);

    // Started but not awaited yet. The search must run on another thread: on this one, waiting at
    // the gate would never return.
    QCoro::Task<> run = running->GenerateEventsCmd()->ExecuteAsync(QVariant());

    EXPECT_TRUE(workspace->IsAnyStudyRunning());
    EXPECT_GE(states.count(), 1);
    EXPECT_FALSE(workspace->CopyStudyCmd()->CanExecute(QVariant()));
    EXPECT_FALSE(workspace->DeleteStudyCmd()->CanExecute(QVariant()));
    // Selecting the idle A enables copy and delete while the other study still runs: these
    // commands look at the selected study, and IsAnyStudyRunning looks at all of them.
    workspace->SetSelectedStudyViewModel(workspace->StudyViewModels().at(0).get());
    EXPECT_TRUE(workspace->IsAnyStudyRunning());
    EXPECT_TRUE(workspace->CopyStudyCmd()->CanExecute(QVariant()));
    EXPECT_TRUE(workspace->DeleteStudyCmd()->CanExecute(QVariant()));

    // The gate has to open before the wait below; the other way round, the run could never finish.
    release.set_value();
    Await(std::move(run));
    EXPECT_FALSE(workspace->IsAnyStudyRunning());
    // The run ended while the study was not selected: its events are an unsaved change.
    EXPECT_TRUE(workspace->IsDirty());
}

// What the user does to a saved workspace of three studies (A, B, C; C selected), and whether
// closing the workspace then loses something.
class WorkspaceUnsavedTest;

struct UnsavedWorkspaceCase {
    const char* Name;
    // Takes the fixture by reference, which is why it is declared ahead: the fixture in turn needs
    // this struct as its parameter type.
    std::function<void(WorkspaceUnsavedTest&)> Steps;
    bool Unsaved;
};

class WorkspaceUnsavedTest : public WorkspaceViewModelTest,
                             public ::testing::WithParamInterface<UnsavedWorkspaceCase> {
public:
    // These public members open the protected helpers to the lambdas in the table, which are not
    // members of the fixture.
    StudyViewModel* Add() { return NewStudy(); }
    void DeleteSelected()
    {
        sandbox.Dialogs->AnswerYesNo(MessageDialogResponse::Yes);
        Delete();
    }
    void CopySelected() { Copy(); }
    WorkspaceViewModel& Workspace() { return *workspace; }
};

// The workspace asks about unsaved changes only where closing would lose something: a study
// added (or copied) and deleted before a save, or a study moved back to its place, leaves it as
// saved; a saved study deleted, a study added, or a study changed is unsaved.
TEST_P(WorkspaceUnsavedTest, IsDirtyOnlyWhereSomethingWouldBeLost)
{
    ThreeStudies();
    // Stops the case early if the starting point is not clean, since each expected result is
    // relative to the saved A,B,C.
    ASSERT_FALSE(workspace->IsDirty());
    GetParam().Steps(*this);
    EXPECT_EQ(workspace->IsDirty(), GetParam().Unsaved);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WorkspaceUnsavedTest,
    ::testing::Values(
        UnsavedWorkspaceCase{"NewStudyDeleted", [](WorkspaceUnsavedTest& test) {
                                 // The added study becomes the selection, so the delete removes it
                                 // and leaves A,B,C as saved.
                                 test.Add();
                                 test.DeleteSelected();
                             }, false},
        UnsavedWorkspaceCase{"NewStudyRenamedThenDeleted", [](WorkspaceUnsavedTest& test) {
                                 test.Add()->SetName(QStringLiteral("D"));
                                 test.DeleteSelected();
                             }, false},
        UnsavedWorkspaceCase{"CopyDeleted", [](WorkspaceUnsavedTest& test) {
                                 test.CopySelected();
                                 test.DeleteSelected();
                             }, false},
        UnsavedWorkspaceCase{"MovedBack", [](WorkspaceUnsavedTest& test) {
                                 // A,B,C becomes B,C,A, and moving index 2 back to 0 restores
                                 // A,B,C. The result depends on the final order, not on whether a
                                 // move took place.
                                 test.Workspace().StudyViewModels().Move(0, 2);
                                 test.Workspace().StudyViewModels().Move(2, 0);
                             }, false},
        UnsavedWorkspaceCase{"NewStudyKept", [](WorkspaceUnsavedTest& test) {
                                 test.Add();
                             }, true},
        UnsavedWorkspaceCase{"SavedStudyDeleted", [](WorkspaceUnsavedTest& test) {
                                 // Nothing was added, so the selection is still C, a saved study,
                                 // and its loss counts as unsaved.
                                 test.DeleteSelected();
                             }, true},
        UnsavedWorkspaceCase{"SavedStudyRenamedAndANewOneDeleted", [](WorkspaceUnsavedTest& test) {
                                 // Undoing the added study must not hide the rename of A, which is
                                 // still unsaved after the delete.
                                 test.Workspace().StudyViewModels().at(0)->SetName(QStringLiteral("Renamed"));
                                 test.Add();
                                 test.DeleteSelected();
                             }, true},
        UnsavedWorkspaceCase{"DefaultsChanged", [](WorkspaceUnsavedTest& test) {
                                 // Raises the flag on the workspace itself with no study touched,
                                 // so comparing the study list with its saved state cannot be the
                                 // whole test for unsaved changes.
                                 test.Workspace().SetIsDirty(true);
                             }, true}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(WorkspaceViewModelTest, DisposeDisposesTheStudiesAndDisablesEveryCommand)
{
    ThreeStudies();
    NewStudy("NewTimelineStudyCmd");
    workspace->Dispose();
    EXPECT_TRUE(workspace->StudyViewModels().empty());
    EXPECT_EQ(workspace->SelectedStudyViewModel(), nullptr);
    EXPECT_FALSE(workspace->NewStudyCmd("NewSignIngressesStudyCmd")->CanExecute(QVariant()));
    EXPECT_FALSE(workspace->CopyStudyCmd()->CanExecute(QVariant()));
    // A second call must be harmless, even though the studies are already gone.
    workspace->Dispose();
}

}  // namespace
}  // namespace orbalt::test
