/*
 * Drives a MainViewModel with scripted dialog answers, real files in a sandbox folder and a
 * recorded status bar, and checks what the user is shown and what the disk holds afterwards. One
 * table runs the workspace commands from different starting states; single tests and further
 * tables then cover held or failing saves and files changed by another program. Answers are queued
 * before a command runs and used up by its dialogs, so a test sets them up first and can then
 * check that none is left. FileStore's hooks and the close offer's delay are static and outlive a
 * test, so each test that sets one resets it.
 */
#include <atomic>
#include <cerrno>
#include <cstring>
#include <future>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSemaphore>
#include <QSignalSpy>

#include "services/Mvvm/AsyncRelayCommand.h"
#include "services/Mvvm/RelayCommand.h"
#include "services/Mvvm/SavesUnderway.h"
#include "services/RecentFiles/RecentFilesManager.h"
#include "services/Theme/ThemeSettingsService.h"
#include "support/Await.h"
#include "support/ErrorSinkRecorder.h"
#include "support/HangGuard.h"
#include "support/NonFileEntry.h"
#include "workspace/MainViewModel.h"
#include "workspace/StudyTestSupport.h"
#include "workspace/WorkspaceTestSupport.h"

namespace orbalt::test {
namespace {

// How the workspace stands before the flow.
enum class Start {
    // Prepare does nothing for this one: the workspace stays as MainViewModel made it, with Save
    // disabled.
    Clean,
    DirtyWithoutStudies,  // e.g. its default settings were edited
    DirtyWithStudy,       // never saved: no current file
    DirtySavedBefore,     // saved once (a current file), then changed
};

// The command a row runs. OpenRecent and OpenRecentMissing run the same command and differ only in
// whether a file exists at the path handed to it.
enum class Action { New, Open, OpenRecent, OpenRecentMissing, Save, SaveAs, Exit };

// What the user picks in a picker, when one is shown.
enum class Pick { Nothing, Cancel, SavedFile, MalformedFile, UnwritablePath, NewPath };

// One row: the start, the command, the queued answers, then the expected outcome. An answer may be
// given only for a dialog the row really reaches, since leftovers fail the test. OpenDirtyCancel,
// for example, queues no open pick, because Cancel ends the flow before that picker.
struct FlowCase {
    // Ends up in the test's name, so it must be unique within the table and hold only letters,
    // digits and underscores.
    const char* Name;
    Start From;
    Action Do;
    std::optional<MessageDialogResponse> Answer;  // to "Unsaved Changes"; none: closed without a button
    Pick SavePick;
    Pick OpenPick;
    // What happens: the dialogs in order (Q question, S save picker, O open picker, E error, I
    // information), whether the window may close, whether another workspace is open, whether
    // the workspace is dirty, the last status text ("" for none), the error's lead.
    const char* Dialogs;
    // True means CloseRequested is emitted exactly once, false that it is not emitted at all.
    bool Closes;
    // Judged by the address of the workspace's view model before and after the command.
    bool Replaced;
    // Read from whichever workspace is open at the end. NewDirtyNo therefore expects false: the
    // dirty workspace is gone and the new one is clean.
    bool DirtyAfter;
    // Only texts shown by the command itself count; those from preparing the start state are
    // skipped.
    const char* LastStatus;
    // Compared only when an error dialog was shown, as the first line of its message; rows without
    // an E leave it empty.
    const char* ErrorLead;
};

const char* SaveError = "The following error occurred while saving the workspace:";
const char* OpenError = "The following error occurred while opening the workspace:";

using R = MessageDialogResponse;
constexpr auto Yes = std::optional<R>(R::Yes);
constexpr auto No = std::optional<R>(R::No);
constexpr auto Cancel = std::optional<R>(R::Cancel);
// Holds no value, so no answer is queued. It suits rows where no question comes (ExitClean) as
// well as rows where the question comes and ends without a button (ExitDirtyQuestionClosed).
constexpr auto Closed = std::optional<R>();

// clang-format off
const FlowCase Flows[] = {
    // Exit asks whenever the workspace is dirty; it closes only after a completed save or "No".
    {"ExitClean", Start::Clean, Action::Exit, Closed, Pick::Nothing, Pick::Nothing, "", true, false, false, "", ""},
    {"ExitDirtyCancel", Start::DirtyWithStudy, Action::Exit, Cancel, Pick::Nothing, Pick::Nothing, "Q", false, false, true, "", ""},
    {"ExitDirtyQuestionClosed", Start::DirtyWithStudy, Action::Exit, Closed, Pick::Nothing, Pick::Nothing, "Q", false, false, true, "", ""},
    {"ExitDirtyNo", Start::DirtyWithStudy, Action::Exit, No, Pick::Nothing, Pick::Nothing, "Q", true, false, true, "", ""},
    {"ExitDirtyWithoutStudiesNo", Start::DirtyWithoutStudies, Action::Exit, No, Pick::Nothing, Pick::Nothing, "Q", true, false, true, "", ""},
    {"ExitDirtyYesPickerCancelled", Start::DirtyWithStudy, Action::Exit, Yes, Pick::Cancel, Pick::Nothing, "QS", false, false, true, "", ""},
    {"ExitDirtyYesSaved", Start::DirtyWithStudy, Action::Exit, Yes, Pick::NewPath, Pick::Nothing, "QS", true, false, false, "Idle: Save Complete", ""},
    {"ExitDirtyYesSaveFails", Start::DirtyWithStudy, Action::Exit, Yes, Pick::UnwritablePath, Pick::Nothing, "QSE", false, false, true, "Idle: Save Failed", SaveError},
    {"ExitDirtyYesToTheCurrentFile", Start::DirtySavedBefore, Action::Exit, Yes, Pick::Nothing, Pick::Nothing, "Q", true, false, false, "Idle: Save Complete", ""},
    // New and Open ask whenever the workspace is dirty, with studies or without.
    {"NewClean", Start::Clean, Action::New, Closed, Pick::Nothing, Pick::Nothing, "", false, true, false, "Transient: Workspace Created", ""},
    {"NewDirtyWithoutStudiesCancel", Start::DirtyWithoutStudies, Action::New, Cancel, Pick::Nothing, Pick::Nothing, "Q", false, false, true, "", ""},
    {"NewDirtyNo", Start::DirtyWithStudy, Action::New, No, Pick::Nothing, Pick::Nothing, "Q", false, true, false, "Transient: Workspace Created", ""},
    {"NewDirtyQuestionClosed", Start::DirtyWithStudy, Action::New, Closed, Pick::Nothing, Pick::Nothing, "Q", false, false, true, "", ""},
    {"NewDirtyYesSaved", Start::DirtyWithStudy, Action::New, Yes, Pick::NewPath, Pick::Nothing, "QS", false, true, false, "Transient: Workspace Created", ""},
    {"NewDirtyYesPickerCancelled", Start::DirtyWithStudy, Action::New, Yes, Pick::Cancel, Pick::Nothing, "QS", false, false, true, "", ""},
    {"NewDirtyYesSaveFails", Start::DirtyWithStudy, Action::New, Yes, Pick::UnwritablePath, Pick::Nothing, "QSE", false, false, true, "Idle: Save Failed", SaveError},
    {"OpenCleanPickerCancelled", Start::Clean, Action::Open, Closed, Pick::Nothing, Pick::Cancel, "O", false, false, false, "", ""},
    {"OpenClean", Start::Clean, Action::Open, Closed, Pick::Nothing, Pick::SavedFile, "O", false, true, false, "Idle: Load Complete", ""},
    {"OpenDirtyCancel", Start::DirtyWithStudy, Action::Open, Cancel, Pick::Nothing, Pick::Nothing, "Q", false, false, true, "", ""},
    {"OpenDirtyWithoutStudiesNo", Start::DirtyWithoutStudies, Action::Open, No, Pick::Nothing, Pick::SavedFile, "QO", false, true, false, "Idle: Load Complete", ""},
    {"OpenDirtyYesSaved", Start::DirtySavedBefore, Action::Open, Yes, Pick::Nothing, Pick::SavedFile, "QO", false, true, false, "Idle: Load Complete", ""},
    {"OpenMalformed", Start::Clean, Action::Open, Closed, Pick::Nothing, Pick::MalformedFile, "OE", false, false, false, "Idle: Load Failed", OpenError},
    {"RecentClean", Start::Clean, Action::OpenRecent, Closed, Pick::Nothing, Pick::Nothing, "", false, true, false, "Idle: Load Complete", ""},
    {"RecentDirtyCancel", Start::DirtyWithStudy, Action::OpenRecent, Cancel, Pick::Nothing, Pick::Nothing, "Q", false, false, true, "", ""},
    {"RecentDirtyNo", Start::DirtyWithStudy, Action::OpenRecent, No, Pick::Nothing, Pick::Nothing, "Q", false, true, false, "Idle: Load Complete", ""},
    {"RecentMissing", Start::Clean, Action::OpenRecentMissing, Closed, Pick::Nothing, Pick::Nothing, "I", false, false, false, "Idle: Load Failed", ""},
    // Save uses the current file or asks for one; Save As always asks.
    {"SaveNeverSaved", Start::DirtyWithStudy, Action::Save, Closed, Pick::NewPath, Pick::Nothing, "S", false, false, false, "Idle: Save Complete", ""},
    {"SavePickerCancelled", Start::DirtyWithStudy, Action::Save, Closed, Pick::Cancel, Pick::Nothing, "S", false, false, true, "", ""},
    {"SaveToTheCurrentFile", Start::DirtySavedBefore, Action::Save, Closed, Pick::Nothing, Pick::Nothing, "", false, false, false, "Idle: Save Complete", ""},
    {"SaveFails", Start::DirtyWithStudy, Action::Save, Closed, Pick::UnwritablePath, Pick::Nothing, "SE", false, false, true, "Idle: Save Failed", SaveError},
    {"SaveAsWithACurrentFile", Start::DirtySavedBefore, Action::SaveAs, Closed, Pick::NewPath, Pick::Nothing, "S", false, false, false, "Idle: Save Complete", ""},
};
// clang-format on

class MainViewModelTest : public ::testing::Test {
protected:
    // The one Dialogs object fills three of the view model's parameters, so questions, pickers,
    // errors and tool windows land in a single ordered list. That is what lets a flow be checked
    // as a string such as "QSE".
    MainViewModelTest()
    {
        recentFiles = std::make_shared<RecentFilesManager>(sandbox.AppData);
        themes = std::make_shared<ThemeSettingsService>(sandbox.AppData);
        main = std::make_unique<MainViewModel>(sandbox.Dialogs, sandbox.Dialogs, sandbox.Repository, recentFiles,
                                               sandbox.Dialogs, sandbox.Activity, themes);
    }

    // Looks the workspace up anew on each call, so after New or Open it gives the new one. Don't
    // keep the reference across such a command: the replaced workspace is deleted.
    WorkspaceViewModel& Workspace() const { return *main->WorkspaceViewModel(); }
    // Waits until the command's task has ended. If the command is disabled, the ASSERT records a
    // failure and leaves only this helper: the command does not run, and the calling test goes on
    // to its own checks.
    void Run(AsyncRelayCommand* command, const QVariant& parameter = QVariant())
    {
        ASSERT_TRUE(command->CanExecute(parameter));
        Await(command->ExecuteAsync(parameter));
    }
    // Goes through the workspace's own command, so the workspace becomes dirty and the new study
    // becomes the selected one; tests rely on both, for instance when they rename the selected
    // study right after.
    void AddStudy(const char* commandName = "NewSignIngressesStudyCmd")
    {
        Workspace().NewStudyCmd(QString::fromLatin1(commandName))->Execute(QVariant());
    }
    // A document on disk with one study, named "Saved".
    QString SavedFile()
    {
        const QString path = sandbox.PathOf("Saved.orbalt");
        // The file is made on the first call only. Later calls give the same path and write
        // nothing, so a test may ask for the path again after opening the file or after another
        // program has changed it.
        if (!QFileInfo::exists(path)) {
            // Written through a second sandbox, so the view model under test has neither opened
            // nor saved the file, and its dialogs, status texts and recent files show no trace of
            // it.
            WorkspaceSandbox other;
            auto workspace = other.Repository->NewWorkspace();
            workspace->NewStudyCmd("NewLunarPhasesStudyCmd")->Execute(QVariant());
            Await(other.Repository->SaveWorkspace(path, workspace.get()));
        }
        return path;
    }
    // A path whose folder cannot be made: it would lie inside a file.
    QString UnwritablePath()
    {
        WorkspaceSandbox::WriteFile(sandbox.PathOf("plain.txt"), "text");
        // The folder "plain.txt/Sub" would have to lie inside a regular file, which fails for
        // every user. A folder with its write permission taken away would not stop a test run as
        // root.
        return sandbox.PathOf("plain.txt/Sub/Unwritable.orbalt");
    }
    QStringList RecentPaths() const
    {
        QStringList paths;
        for (const FilePathItem& item : recentFiles->RecentFilePaths())
            paths.append(item.FilePath());
        return paths;
    }

    // Members are destroyed in reverse order, so main goes first, then the two services, and last
    // the sandbox that gave them their folder, dialogs and repository. Keep this order when adding
    // members.
    WorkspaceSandbox sandbox;
    std::shared_ptr<RecentFilesManager> recentFiles;
    std::shared_ptr<ThemeSettingsService> themes;
    std::unique_ptr<MainViewModel> main;
};

class MainViewModelFlowTest : public MainViewModelTest, public ::testing::WithParamInterface<FlowCase> {
protected:
    // Brings the workspace to the row's start. DirtySavedBefore runs a whole save, which shows a
    // picker and status texts of its own, so the test must take its starting counts after this
    // call.
    void Prepare(Start start)
    {
        switch (start) {
        case Start::Clean:
            break;
        case Start::DirtyWithoutStudies:
            // Set directly, because adding a study would make the workspace dirty but no longer
            // empty.
            Workspace().SetIsDirty(true);
            break;
        case Start::DirtyWithStudy:
            AddStudy();
            break;
        case Start::DirtySavedBefore:
            AddStudy();
            sandbox.Dialogs->ChooseSaveFile(sandbox.PathOf("Before.orbalt"));
            Run(main->SaveWorkspaceCmd());
            // The save has made Before.orbalt the current file and left the workspace clean; this
            // second study makes it dirty again. Without it Save would be disabled and Exit would
            // ask nothing.
            AddStudy("NewLunarPhasesStudyCmd");
            break;
        }
    }
    // Turns a pick into the path the picker returns, writing the file it needs on the way. Nothing
    // and Cancel both give no path, but the test queues an answer only for Cancel, which the
    // picker then returns as a cancelled choice.
    std::optional<QString> PathFor(Pick pick)
    {
        switch (pick) {
        case Pick::Nothing:
        case Pick::Cancel:
            return std::nullopt;
        case Pick::SavedFile:
            return SavedFile();
        case Pick::MalformedFile:
            // The text breaks off after the colon, so it is not a complete JSON document.
            WorkspaceSandbox::WriteFile(sandbox.PathOf("Bad.orbalt"), "{\"Workspace\": ");
            return sandbox.PathOf("Bad.orbalt");
        case Pick::UnwritablePath:
            return UnwritablePath();
        case Pick::NewPath:
            return sandbox.PathOf("Chosen.orbalt");
        }
        return std::nullopt;
    }
    // The wording depends on the command. The default serves Open and both recent-file actions;
    // the rows for Save and Save As expect no such question, so they have no text here.
    static QString Prompt(Action action)
    {
        switch (action) {
        case Action::New:
            return "Do you want to save your changes before creating a new workspace?";
        case Action::Exit:
            return "Would you like to save your changes before exiting?";
        default:
            return "Do you want to save your changes before opening another workspace?";
        }
    }
    // Gives the letter used in FlowCase::Dialogs. Other kinds give '?', which no row contains, so
    // an unexpected dialog breaks the comparison instead of going unnoticed.
    static char Letter(DialogKind kind)
    {
        switch (kind) {
        case DialogKind::YesNoCancel:
            return 'Q';
        case DialogKind::SaveFile:
            return 'S';
        case DialogKind::OpenFile:
            return 'O';
        case DialogKind::Error:
            return 'E';
        case DialogKind::Info:
            return 'I';
        default:
            return '?';
        }
    }
};

// Prepares the start, queues the answers, runs one command and compares the outcome with the row.
// In ExitDirtyYesSaveFails, Yes and a path inside plain.txt are queued: Exit asks (Q), shows the
// save picker (S) and reports the failure (E), giving "QSE", and the same dirty workspace stays
// open without a close.
TEST_P(MainViewModelFlowTest, EndsAsTheTableSays)
{
    const FlowCase& c = GetParam();
    ErrorSinkRecorder unhandled;
    Prepare(c.From);
    // Kept only for comparing addresses. After New or a successful Open the object may already be
    // deleted, so it must not be dereferenced.
    const WorkspaceViewModel* before = main->WorkspaceViewModel();
    // Counted after Prepare, so that the picker and status texts of its own save are left out of
    // the comparison below.
    const std::size_t callsBefore = sandbox.Dialogs->Calls().size();
    const int textsBefore = static_cast<int>(sandbox.Activity->Texts.size());
    if (c.Answer)
        sandbox.Dialogs->AnswerYesNoCancel(*c.Answer);
    if (c.SavePick != Pick::Nothing)
        sandbox.Dialogs->ChooseSaveFile(PathFor(c.SavePick));
    if (c.OpenPick != Pick::Nothing)
        sandbox.Dialogs->ChooseOpenFile(PathFor(c.OpenPick));
    const QString missing = sandbox.PathOf("Gone.orbalt");
    if (c.Do == Action::OpenRecent)
        Await(recentFiles->AddOrUpdateAsync(SavedFile()));
    // Listed although no such file exists, so the later check that the path is gone from the list
    // shows a removal and not that it was never there.
    if (c.Do == Action::OpenRecentMissing)
        Await(recentFiles->AddOrUpdateAsync(missing));
    QSignalSpy closing(main.get(), &MainViewModel::CloseRequested);

    switch (c.Do) {
    case Action::New:
        Run(main->NewWorkspaceCmd());
        break;
    case Action::Open:
        Run(main->OpenWorkspaceCmd());
        break;
    case Action::OpenRecent:
        Run(main->OpenRecentFileCmd(), SavedFile());
        break;
    case Action::OpenRecentMissing:
        Run(main->OpenRecentFileCmd(), missing);
        break;
    case Action::Save:
        Run(main->SaveWorkspaceCmd());
        break;
    case Action::SaveAs:
        Run(main->SaveWorkspaceAsCmd());
        break;
    case Action::Exit:
        Run(main->ExitApplicationCmd());
        break;
    }

    QString dialogs;
    std::vector<DialogCall> shown(sandbox.Dialogs->Calls().begin() + static_cast<std::ptrdiff_t>(callsBefore),
                                  sandbox.Dialogs->Calls().end());
    for (const DialogCall& call : shown)
        dialogs.append(QChar::fromLatin1(Letter(call.Kind)));
    EXPECT_EQ(dialogs, QString::fromLatin1(c.Dialogs));
    // Together with the letters above this checks both directions: a dialog the row does not
    // expect adds a letter, and an answer for a dialog that did not come is left over.
    EXPECT_TRUE(sandbox.Dialogs->AllAnswersUsed());
    EXPECT_EQ(closing.count(), c.Closes ? 1 : 0);
    EXPECT_EQ(main->WorkspaceViewModel() != before, c.Replaced);
    EXPECT_EQ(Workspace().IsDirty(), c.DirtyAfter);
    // Holds for every row, including failed and cancelled ones: a workspace left locked would keep
    // its commands disabled.
    EXPECT_FALSE(Workspace().IsLocked());
    const QStringList texts = sandbox.Activity->Texts.mid(textsBefore);
    EXPECT_EQ(texts.isEmpty() ? QString() : texts.back(), QString::fromLatin1(c.LastStatus)) << texts.join(" | ").toStdString();
    for (const DialogCall& call : shown) {
        if (call.Kind == DialogKind::YesNoCancel) {
            EXPECT_EQ(call.Title, "Unsaved Changes");
            EXPECT_EQ(call.Message, Prompt(c.Do));
        } else if (call.Kind == DialogKind::SaveFile) {
            EXPECT_EQ(call.Title, "Save Workspace");
            EXPECT_EQ(call.FileTypeName, "Orbalt Workspace Files");
            EXPECT_EQ(call.Patterns, QStringList{"*.orbalt"});
            EXPECT_EQ(call.DefaultExtension, ".orbalt");
        } else if (call.Kind == DialogKind::OpenFile) {
            EXPECT_EQ(call.Title, "Open Workspace");
            EXPECT_EQ(call.FileTypeName, "Orbalt Workspace Files");
        } else if (call.Kind == DialogKind::Error) {
            EXPECT_EQ(call.Title, "Error Message");
            // Only the first line is compared, since the reason after the line break differs
            // between rows and is not in the table.
            EXPECT_TRUE(call.Message.startsWith(QString::fromLatin1(c.ErrorLead) + "\r\n")) << call.Message.toStdString();
        } else if (call.Kind == DialogKind::Info) {
            EXPECT_EQ(call.Title, "Operation Cancelled");
            EXPECT_EQ(call.Message, "The selected file no longer exists at that location. The file path will be "
                                    "removed from the list of recently opened workspaces.");
            EXPECT_FALSE(RecentPaths().contains(missing));
        }
    }
    // No row expects an entry here, so each recorded error fails the test and shows its title and
    // message.
    for (const ApplicationError& error : unhandled.Errors())
        ADD_FAILURE() << error.Title.toStdString() << ": " << error.Message.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Flows, MainViewModelFlowTest, ::testing::ValuesIn(Flows),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(MainViewModelTest, SavingOnExitWritesTheFileAndPutsItFirstInTheRecentFiles)
{
    AddStudy();
    sandbox.Dialogs->AnswerYesNoCancel(MessageDialogResponse::Yes);
    sandbox.Dialogs->ChooseSaveFile(sandbox.PathOf("Exit.orbalt"));
    Run(main->ExitApplicationCmd());
    EXPECT_TRUE(QFileInfo::exists(sandbox.PathOf("Exit.orbalt")));
    // The name follows the file's name without its extension. The picker had been shown before
    // that, which is why it still suggested the old name.
    EXPECT_EQ(Workspace().Name(), "Exit");
    // value(0) gives an empty string for an empty list, so a missing entry fails the comparison
    // instead of reading past the end.
    EXPECT_EQ(RecentPaths().value(0), sandbox.PathOf("Exit.orbalt"));
    // The save picker suggested the workspace's name at that time.
    EXPECT_EQ(sandbox.Dialogs->CallsOf(DialogKind::SaveFile).back().Prefill, "New workspace");
}

// A workspace saved at Exit whose write is held up (another program keeps the file's lock):
// the exit says which file it waits for and offers to close without it, at once when the user
// asks again to close; before, it waited on with no offer and took no close. Yes closes.
TEST_F(MainViewModelTest, AWorkspaceSaveHeldUpAtExitIsNamedAndOfferedToCloseWithout)
{
    AddStudy();
    const QString path = sandbox.PathOf("Held.orbalt");
    sandbox.Dialogs->AnswerYesNoCancel(MessageDialogResponse::Yes);
    sandbox.Dialogs->ChooseSaveFile(path);
    // Meant for the later offer to close. That is a Yes/No dialog, while the question about
    // unsaved changes also has Cancel, so the two are answered through separate calls.
    sandbox.Dialogs->AnswerYesNo(MessageDialogResponse::Yes);
    auto gate = std::make_shared<std::promise<void>>();
    std::shared_future<void> open = gate->get_future().share();
    // The writing thread stops here until the gate's value is set, right before the new content
    // takes the file's name. The future is captured by value, so the hook does not depend on a
    // local variable of the test.
    FileStore::SetBeforeReplaceHookForTesting([open](const QString&) { open.wait(); });
    QSignalSpy closing(main.get(), &MainViewModel::CloseRequested);

    // Kept as a task and awaited further down, because the test has to act while the exit is still
    // waiting for the write.
    QCoro::Task<> exiting = main->ExitApplicationCmd()->ExecuteAsync(QVariant());
    // The close must be asked again while the write is underway, so the test first waits until the
    // file is listed as being saved.
    WaitOrAbort([&] { return SavesUnderway::Files().contains(path); }, "the workspace's write");
    // The offer comes because the window is asked again to close, not because time passed.
    MainViewModel::SetCloseOfferDelayForTesting(std::chrono::hours(1));
    main->RequestClose();
    WaitOrAbort([&] { return !sandbox.Dialogs->CallsOf(DialogKind::YesNo).empty(); }, "the offer to close");
    const DialogCall offer = sandbox.Dialogs->CallsOf(DialogKind::YesNo).front();
    EXPECT_EQ(offer.Title, QStringLiteral("Still Saving"));
    EXPECT_TRUE(offer.Message.contains(QDir::toNativeSeparators(path))) << offer.Message.toStdString();
    EXPECT_TRUE(sandbox.Activity->Texts.contains(QStringLiteral("Busy: Saving \u201CHeld.orbalt\u201D")))
        << sandbox.Activity->Texts.join(" | ").toStdString();
    // The exit ends here with the write still blocked; the gate is opened only afterwards.
    Await(std::move(exiting));
    EXPECT_EQ(closing.count(), 1);

    // The save ends on its own once let go (the program would have ended before).
    gate->set_value();
    // The write goes on after the close was granted. Waiting for its end and for the workspace to
    // be unlocked keeps the hook and the fixture from being taken away while the save still uses
    // them.
    WaitOrAbort([&] { return !SavesUnderway::Any() && !Workspace().IsLocked(); }, "the save's end");
    // Both settings are static and would otherwise carry over into the next test run in this
    // process.
    FileStore::SetBeforeReplaceHookForTesting({});
    MainViewModel::SetCloseOfferDelayForTesting(std::chrono::milliseconds(0));
}

// A close asked while a save keeps the exit flow from running (the workspace is locked while
// its write, or the recent files' after an open, waits for another program's lock): the offer
// to close without it comes at once; declined, the exit flow runs once the save has ended.
TEST_F(MainViewModelTest, ACloseAskedDuringAHeldUpSaveOffersToCloseWithoutIt)
{
    AddStudy();
    const QString path = sandbox.PathOf("Held.orbalt");
    sandbox.Dialogs->ChooseSaveFile(path);
    sandbox.Dialogs->AnswerYesNo(MessageDialogResponse::No);
    auto gate = std::make_shared<std::promise<void>>();
    std::shared_future<void> open = gate->get_future().share();
    FileStore::SetBeforeReplaceHookForTesting([open](const QString&) { open.wait(); });
    MainViewModel::SetCloseOfferDelayForTesting(std::chrono::hours(1));
    QSignalSpy closing(main.get(), &MainViewModel::CloseRequested);

    QCoro::Task<> saving = main->SaveWorkspaceCmd()->ExecuteAsync(QVariant());
    WaitOrAbort([&] { return SavesUnderway::Files().contains(path); }, "the workspace's write");
    // The close request below cannot simply run this command, which is disabled during the save.
    // The test asks only once, so the close seen at the end shows that the request was kept until
    // the save had ended.
    ASSERT_FALSE(main->ExitApplicationCmd()->CanExecute(QVariant()));
    main->RequestClose();
    WaitOrAbort([&] { return !sandbox.Dialogs->CallsOf(DialogKind::YesNo).empty(); }, "the offer to close");
    EXPECT_EQ(sandbox.Dialogs->CallsOf(DialogKind::YesNo).front().Title, QStringLiteral("Still Saving"));
    // The save is still blocked and the offer is answered with No, so the window has to stay open.
    EXPECT_EQ(closing.count(), 0);

    gate->set_value();
    Await(std::move(saving));
    // No answer to an unsaved-changes question is queued. The save leaves the workspace clean, so
    // the exit flow that runs now closes without asking.
    WaitOrAbort([&] { return closing.count() == 1; }, "the close once the save ended");
    EXPECT_TRUE(QFileInfo::exists(path));
    FileStore::SetBeforeReplaceHookForTesting({});
    MainViewModel::SetCloseOfferDelayForTesting(std::chrono::milliseconds(0));
}

TEST_F(MainViewModelTest, AFailedSaveLeavesTheFileWholeAndTheWorkspaceDirtyAndSaysWhy)
{
    AddStudy();
    sandbox.Dialogs->ChooseSaveFile(sandbox.PathOf("Kept.orbalt"));
    Run(main->SaveWorkspaceCmd());
    // The bytes of the last good save, against which the file is compared after the failed one.
    const QByteArray saved = WorkspaceSandbox::ReadFile(sandbox.PathOf("Kept.orbalt"));
    AddStudy("NewLunarPhasesStudyCmd");
    // Fails at the last moment before the new content would take the file's place, so the old file
    // is still there under its name. The exception's text becomes the reason shown in the error
    // dialog.
    FileStore::SetBeforeReplaceHookForTesting([](const QString&) { throw IOError("The disk is full."); });

    Run(main->SaveWorkspaceCmd());
    FileStore::SetBeforeReplaceHookForTesting({});

    EXPECT_EQ(WorkspaceSandbox::ReadFile(sandbox.PathOf("Kept.orbalt")), saved);
    EXPECT_TRUE(Workspace().IsDirty());
    EXPECT_FALSE(Workspace().IsLocked());
    const DialogCall error = sandbox.Dialogs->CallsOf(DialogKind::Error).back();
    EXPECT_EQ(error.Message, "The following error occurred while saving the workspace:\r\nThe disk is full.");
    // The workspace is dirty and no longer locked, so the user can try the same save again.
    EXPECT_TRUE(main->SaveWorkspaceCmd()->CanExecute(QVariant()));
}

// A workspace file the user made read-only opens; Save is refused with the file and the reason,
// the workspace stays unsaved, and Save As to another file saves it.
TEST_F(MainViewModelTest, AReadOnlyWorkspaceOpensButSaveIsRefusedAndSaveAsStillWorks)
{
    const QString path = SavedFile();
    const QByteArray stored = WorkspaceSandbox::ReadFile(path);
    // Only the file loses its write permission. Its folder stays writable, as saving Copy.orbalt
    // there shows later, and renaming a new file over the old one needs permission on the folder
    // alone. The refusal therefore has to come from the file's own permissions.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    sandbox.Dialogs->ChooseOpenFile(path);
    Run(main->OpenWorkspaceCmd());
    ASSERT_EQ(Workspace().Name(), "Saved");
    AddStudy();

    Run(main->SaveWorkspaceCmd());
    EXPECT_EQ(WorkspaceSandbox::ReadFile(path), stored);
    EXPECT_TRUE(Workspace().IsDirty());
    EXPECT_EQ(Workspace().Name(), "Saved");
    ASSERT_EQ(sandbox.Dialogs->CountOf(DialogKind::Error), 1);
    const DialogCall error = sandbox.Dialogs->CallsOf(DialogKind::Error).back();
    EXPECT_EQ(error.Message, "The following error occurred while saving the workspace:\r\nCould not write the file '" +
                                 QDir::toNativeSeparators(path) +
                                 "': the file is read-only (its permissions do not allow it to be changed)");

    sandbox.Dialogs->ChooseSaveFile(sandbox.PathOf("Copy.orbalt"));
    Run(main->SaveWorkspaceAsCmd());
    EXPECT_FALSE(Workspace().IsDirty());
    EXPECT_EQ(Workspace().Name(), "Copy");
    // Still the one error from the refused Save; Save As added none.
    EXPECT_EQ(sandbox.Dialogs->CountOf(DialogKind::Error), 1);
    EXPECT_EQ(WorkspaceSandbox::ReadFile(path), stored);
}

TEST_F(MainViewModelTest, OpeningSelectsTheFirstStudyAndPutsThePathFirstInTheRecentFiles)
{
    sandbox.Dialogs->ChooseOpenFile(SavedFile());
    Run(main->OpenWorkspaceCmd());
    EXPECT_EQ(Workspace().Name(), "Saved");
    ASSERT_EQ(Workspace().StudyViewModels().size(), 1);
    EXPECT_EQ(Workspace().SelectedStudyViewModel(), Workspace().StudyViewModels().at(0).get());
    // Exactly one entry. The second call of SavedFile only gives the path again, and making the
    // file in another sandbox put nothing into this list.
    EXPECT_EQ(RecentPaths(), QStringList{SavedFile()});
    EXPECT_EQ(sandbox.Activity->Texts.mid(sandbox.Activity->Texts.size() - 2),
              (QStringList{"Busy: Loading Workspace", "Idle: Load Complete"}));
}

TEST_F(MainViewModelTest, AFailedOpenKeepsTheWorkspaceInHandOpenAndTheRecentFileListed)
{
    AddStudy();
    WorkspaceViewModel* before = main->WorkspaceViewModel();
    // Well-formed JSON, unlike the table's malformed file, but an array, so the open fails because
    // of what the document holds and not because of its syntax.
    WorkspaceSandbox::WriteFile(sandbox.PathOf("Bad.orbalt"), "[1, 2]");
    Await(recentFiles->AddOrUpdateAsync(sandbox.PathOf("Bad.orbalt")));
    sandbox.Dialogs->AnswerYesNoCancel(MessageDialogResponse::No);
    Run(main->OpenRecentFileCmd(), sandbox.PathOf("Bad.orbalt"));
    EXPECT_EQ(main->WorkspaceViewModel(), before);
    // The user answered No and so gave the changes up, yet they must survive: the open failed and
    // nothing has taken the workspace's place.
    EXPECT_TRUE(Workspace().IsDirty());
    // A file that exists but cannot be opened keeps its entry; only a path whose file is missing
    // is taken off the list, as the RecentMissing row shows.
    EXPECT_TRUE(RecentPaths().contains(sandbox.PathOf("Bad.orbalt")));
}

TEST_F(MainViewModelTest, AnEmptyRecentPathDoesNothing)
{
    // Makes the workspace dirty, so going on with the open would have shown the question about
    // unsaved changes. That no dialog appears proves the command stopped before it.
    AddStudy();
    Run(main->OpenRecentFileCmd(), QString());
    EXPECT_TRUE(sandbox.Dialogs->Calls().empty());
}

TEST_F(MainViewModelTest, SaveIsEnabledOnlyForUnsavedChanges)
{
    EXPECT_FALSE(main->SaveWorkspaceCmd()->CanExecute(QVariant()));
    QSignalSpy refreshed(main->SaveWorkspaceCmd(), &ICommand::CanExecuteChanged);
    AddStudy();
    // At least one, because a single change may send the signal several times; what matters is
    // that the buttons are told to look again.
    EXPECT_GE(refreshed.count(), 1);
    EXPECT_TRUE(main->SaveWorkspaceCmd()->CanExecute(QVariant()));
    EXPECT_TRUE(main->SaveWorkspaceAsCmd()->CanExecute(QVariant()));
}

TEST_F(MainViewModelTest, ALockedWorkspaceDisablesTheWorkspaceCommandsButNotTheTools)
{
    // With unsaved changes Save would be enabled, so finding it disabled below is due to the lock
    // alone.
    AddStudy();
    QSignalSpy refreshed(main->ExitApplicationCmd(), &ICommand::CanExecuteChanged);
    Workspace().SetIsLocked(true);
    EXPECT_GE(refreshed.count(), 1);
    // The default settings editor belongs to this group, although it opens a window like the tools
    // below. The next test shows that a busy study, unlike a lock, leaves it enabled.
    for (ICommand* command : std::initializer_list<ICommand*>{
             main->NewWorkspaceCmd(), main->OpenWorkspaceCmd(), main->OpenRecentFileCmd(), main->SaveWorkspaceCmd(),
             main->SaveWorkspaceAsCmd(), main->ExitApplicationCmd(), main->OpenDefaultSettingsEditorCmd()})
        EXPECT_FALSE(command->CanExecute(QVariant()));
    for (ICommand* command : std::initializer_list<ICommand*>{
             main->OpenDateCalculatorCmd(), main->OpenLocationsEditorCmd(), main->OpenNatalRecordsEditorCmd(),
             main->OpenAboutDialogCmd(), main->OpenDocumentationCmd(), main->ToggleThemeCmd()})
        EXPECT_TRUE(command->CanExecute(QVariant()));
}

TEST_F(MainViewModelTest, ABusyStudyDisablesTheWorkspaceCommandsButNotTheDefaultSettingsEditor)
{
    auto model = std::make_shared<ScriptedStudy>();
    std::promise<void> release;
    std::shared_future<void> gate = release.get_future().share();
    // The search waits for the gate and keeps the study busy for as long as the test needs. It has
    // to run on another thread, or starting the command below would not return.
    model->Search = [gate](const std::stop_token&, const ProgressCallback&) {
        gate.wait();
        return DailyEvents(1);
    };
    auto owned = std::make_unique<ScriptedStudyViewModel>(model, sandbox.Services().Study);
    // The workspace takes over ownership on the next line; this plain pointer stays usable while
    // the workspace holds the study.
    ScriptedStudyViewModel* study = owned.get();
    Workspace().AddStudy(std::move(owned));
    QCoro::Task<> run = study->GenerateEventsCmd()->ExecuteAsync(QVariant());

    EXPECT_TRUE(main->IsAnyStudyBusy());
    EXPECT_FALSE(main->NewWorkspaceCmd()->CanExecute(QVariant()));
    EXPECT_FALSE(main->ExitApplicationCmd()->CanExecute(QVariant()));
    EXPECT_FALSE(main->SaveWorkspaceCmd()->CanExecute(QVariant()));
    EXPECT_TRUE(main->OpenDefaultSettingsEditorCmd()->CanExecute(QVariant()));

    // Must come before the task is awaited, since the search cannot end while its gate is closed.
    release.set_value();
    Await(std::move(run));
    EXPECT_FALSE(main->IsAnyStudyBusy());
    EXPECT_TRUE(main->ExitApplicationCmd()->CanExecute(QVariant()));
}

TEST_F(MainViewModelTest, TheToolCommandsOpenTheirWindows)
{
    main->OpenDateCalculatorCmd()->Execute(QVariant());
    // Run twice to show that each run opens the calculator again, so two calls are counted below.
    main->OpenDateCalculatorCmd()->Execute(QVariant());
    main->OpenDefaultSettingsEditorCmd()->Execute(QVariant());
    main->OpenLocationsEditorCmd()->Execute(QVariant());
    main->OpenNatalRecordsEditorCmd()->Execute(QVariant());
    main->OpenAboutDialogCmd()->Execute(QVariant());
    EXPECT_EQ(sandbox.Dialogs->CountOf(DialogKind::DateCalculator), 2);
    EXPECT_EQ(sandbox.Dialogs->CountOf(DialogKind::DefaultSettingsEditor), 1);
    EXPECT_EQ(sandbox.Dialogs->CountOf(DialogKind::LocationsEditor), 1);
    EXPECT_EQ(sandbox.Dialogs->CountOf(DialogKind::NatalRecordsEditor), 1);
    EXPECT_EQ(sandbox.Dialogs->CountOf(DialogKind::AboutDialog), 1);
}

TEST_F(MainViewModelTest, TheDocumentationOpensOrItsFailureIsShown)
{
    Run(main->OpenDocumentationCmd());
    EXPECT_EQ(sandbox.Dialogs->CountOf(DialogKind::Documentation), 1);
    sandbox.Dialogs->FailDocumentation("Only web addresses are opened.");
    Run(main->OpenDocumentationCmd());
    // One error in all, so the first opening, which succeeded, reported none.
    ASSERT_EQ(sandbox.Dialogs->CountOf(DialogKind::Error), 1);
    EXPECT_EQ(sandbox.Dialogs->CallsOf(DialogKind::Error).front().Message,
              "The following error occurred while opening the documentation:\r\nOnly web addresses are opened.");
}

TEST_F(MainViewModelTest, TheThemeStartsLightFollowsTheStoredNameAndIsWrittenOnEveryChange)
{
    EXPECT_FALSE(main->IsDarkTheme());
    QSignalSpy changed(main.get(), &MainViewModel::IsDarkThemeChanged);
    // The name is matched with its case: "dark" changes nothing and "Dark" sets the dark theme.
    main->SetInitialTheme("dark");
    EXPECT_FALSE(main->IsDarkTheme());
    main->SetInitialTheme("Dark");
    EXPECT_TRUE(main->IsDarkTheme());
    // The theme is written in the background, so the stored name is read again and again while
    // events are processed. Waiting before the next toggle matters too, because that toggle stores
    // another name over this one.
    while (themes->LoadTheme() != "Dark")
        ProcessEvents();
    main->ToggleThemeCmd()->Execute(QVariant());
    EXPECT_EQ(main->ThemeName(), "Light");
    while (themes->LoadTheme() != "Light")
        ProcessEvents();
    main->ToggleThemeCmd()->Execute(QVariant());
    EXPECT_TRUE(main->IsDarkTheme());
    // Three changes: to dark by "Dark", to light and back to dark by the two toggles. The ignored
    // "dark" sent no signal.
    EXPECT_EQ(changed.count(), 3);
    while (themes->LoadTheme() != "Dark")
        ProcessEvents();
}

TEST_F(MainViewModelTest, ReplacingTheWorkspaceDisposesTheOldOne)
{
    AddStudy();
    // A QPointer turns null by itself once its object is deleted, so it can be tested safely after
    // the workspace has been replaced.
    QPointer<WorkspaceViewModel> old = main->WorkspaceViewModel();
    QSignalSpy replaced(main.get(), &MainViewModel::WorkspaceViewModelChanged);
    sandbox.Dialogs->AnswerYesNoCancel(MessageDialogResponse::No);
    Run(main->NewWorkspaceCmd());
    EXPECT_EQ(replaced.count(), 1);
    // The old workspace may be deleted only after the command has ended, so events are processed
    // until the pointer is null.
    while (old)
        ProcessEvents();
    // Commands now follow the new workspace.
    EXPECT_FALSE(main->SaveWorkspaceCmd()->CanExecute(QVariant()));
    AddStudy();
    EXPECT_TRUE(main->SaveWorkspaceCmd()->CanExecute(QVariant()));
}

// Two copies of the program have one workspace open, and the other copy saves a study of its own
// first. A save of this copy then asks before it writes over the file, naming it: No (or the
// question closed) leaves the other copy's study in the file and this copy's changes unsaved,
// with Save As still there; Yes saves over it, and the next save asks nothing.
struct OverwriteCase {
    const char* Name;
    Action Do;
    std::optional<MessageDialogResponse> Overwrite;  // none: the question closed without a button
    // Decides three checks at once. When true, the file holds "Ours", no longer holds "Theirs",
    // and the workspace is clean; when false, all three are the other way round.
    bool SavedOver;
    bool Closes;
};

// clang-format off
const OverwriteCase Overwrites[] = {
    {"SaveYes", Action::Save, Yes, true, false},
    {"SaveNo", Action::Save, No, false, false},
    {"SaveQuestionClosed", Action::Save, Closed, false, false},
    {"ExitYes", Action::Exit, Yes, true, true},
    {"ExitNo", Action::Exit, No, false, false},
    {"NewNo", Action::New, No, false, false},
};
// clang-format on

class MainViewModelOverwriteTest : public MainViewModelTest, public ::testing::WithParamInterface<OverwriteCase> {};

TEST_P(MainViewModelOverwriteTest, AsksBeforeSavingOverAnotherCopysSave)
{
    const OverwriteCase& c = GetParam();
    ErrorSinkRecorder unhandled;
    const QString path = SavedFile();
    sandbox.Dialogs->ChooseOpenFile(path);
    Run(main->OpenWorkspaceCmd());
    {
        // The other copy saves after this one has opened the file, so this copy's picture of the
        // file is out of date when its own save starts. The block ends the other copy's objects
        // before that save.
        WorkspaceSandbox other;
        auto theirs = Await(other.Repository->OpenWorkspace(path));
        theirs->NewStudyCmd("NewGrandTrinesStudyCmd")->Execute(QVariant());
        theirs->SelectedStudyViewModel()->SetName("Theirs");
        Await(other.Repository->SaveWorkspace(path, theirs.get()));
    }
    AddStudy();
    Workspace().SelectedStudyViewModel()->SetName("Ours");
    const WorkspaceViewModel* before = main->WorkspaceViewModel();
    // Exit and New first ask about the unsaved changes, and only Yes leads on to the save where
    // the overwrite question comes. Save goes there directly.
    if (c.Do != Action::Save)
        sandbox.Dialogs->AnswerYesNoCancel(MessageDialogResponse::Yes);
    if (c.Overwrite)
        sandbox.Dialogs->AnswerYesNo(*c.Overwrite);
    const int textsBefore = static_cast<int>(sandbox.Activity->Texts.size());
    QSignalSpy closing(main.get(), &MainViewModel::CloseRequested);

    Run(c.Do == Action::Save ? main->SaveWorkspaceCmd() : c.Do == Action::Exit ? main->ExitApplicationCmd()
                                                                                : main->NewWorkspaceCmd());

    ASSERT_EQ(sandbox.Dialogs->CountOf(DialogKind::YesNo), 1);
    const DialogCall asked = sandbox.Dialogs->CallsOf(DialogKind::YesNo).front();
    EXPECT_EQ(asked.Title, "Confirmation Request");
    EXPECT_EQ(asked.Message,
              "The file \u201C" + QDir::toNativeSeparators(path) +
                  "\u201D was changed by another program after this program opened or last saved it. Saving "
                  "replaces that program\u2019s changes with this workspace.\n\nSave over it? Choose No to leave the "
                  "file as it is; you can then save the workspace under another name with Save As.");
    const QByteArray file = WorkspaceSandbox::ReadFile(path);
    // Searches the raw text of the file, so it depends on the names being stored with one space
    // after the colon.
    EXPECT_EQ(file.contains("\"Name\": \"Ours\""), c.SavedOver);
    EXPECT_EQ(file.contains("\"Name\": \"Theirs\""), !c.SavedOver);
    EXPECT_EQ(closing.count(), c.Closes ? 1 : 0);
    // True for Exit and Save, and for New because its only row answers No, which ends the flow
    // before the workspace is replaced. A New row answered with Yes would need a different check
    // here.
    EXPECT_EQ(main->WorkspaceViewModel(), before);
    EXPECT_EQ(Workspace().IsDirty(), !c.SavedOver);
    EXPECT_FALSE(Workspace().IsLocked());
    const QStringList texts = sandbox.Activity->Texts.mid(textsBefore);
    // The question comes before the save starts, so a declined one leaves no status text at all.
    // When the file changes during the save, "Busy: Saving Workspace" has already been shown.
    EXPECT_EQ(texts, (c.SavedOver ? QStringList{"Busy: Saving Workspace", "Idle: Save Complete"} : QStringList{}));
    // The workspace has a current file from the open, so the save shows no picker, not even after
    // No.
    EXPECT_EQ(sandbox.Dialogs->CountOf(DialogKind::SaveFile), 0);
    if (c.SavedOver && !c.Closes) {
        // This copy's own save does not count as a change by another program.
        AddStudy("NewLunarPhasesStudyCmd");
        Run(main->SaveWorkspaceCmd());
        EXPECT_EQ(sandbox.Dialogs->CountOf(DialogKind::YesNo), 1);
        EXPECT_FALSE(Workspace().IsDirty());
    }
    if (!c.SavedOver) {
        sandbox.Dialogs->ChooseSaveFile(sandbox.PathOf("Ours.orbalt"));
        Run(main->SaveWorkspaceAsCmd());
        EXPECT_TRUE(WorkspaceSandbox::ReadFile(sandbox.PathOf("Ours.orbalt")).contains("\"Name\": \"Ours\""));
        // Still the first question only: Save As to a new name does not ask about the file that
        // was changed.
        EXPECT_EQ(sandbox.Dialogs->CountOf(DialogKind::YesNo), 1);
    }
    EXPECT_TRUE(sandbox.Dialogs->AllAnswersUsed());
    for (const ApplicationError& error : unhandled.Errors())
        ADD_FAILURE() << error.Title.toStdString() << ": " << error.Message.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, MainViewModelOverwriteTest, ::testing::ValuesIn(Overwrites),
                         [](const auto& info) { return std::string(info.param.Name); });

// The question's text after the path; the tests put the opening words and the path in front of it.
const QString ChangedQuestion =
    "\u201D was changed by another program after this program opened or last saved it. Saving replaces that "
    "program\u2019s changes with this workspace.\n\nSave over it? Choose No to leave the file as it is; you can then "
    "save the workspace under another name with Save As.";

// Another program puts its own workspace in the file's place while this copy saves it, in the
// last moment before the new content would take the file's place: nothing is written, and the
// user is asked the same question as before a save. Yes saves over it (and the next save asks
// nothing); No (or the question closed) leaves the other program's workspace in the file and
// this one unsaved.
struct ChangedWhileSavingCase {
    const char* Name;
    std::optional<MessageDialogResponse> Overwrite;
    // When true the workspace ends clean with its own study in the file; when false it stays dirty
    // and the file keeps the other side's study.
    bool SavedOver;
};

// GoogleTest finds this function through the parameter's namespace and prints the case's name in
// its messages instead of the struct's raw bytes.
void PrintTo(const ChangedWhileSavingCase& c, std::ostream* out) { *out << c.Name; }

class MainViewModelChangedWhileSavingTest : public MainViewModelTest,
                                            public ::testing::WithParamInterface<ChangedWhileSavingCase> {
protected:
    // TearDown also runs when an ASSERT has ended the test early. The hook refers to local
    // variables of the test body, so it must not stay set for a later save.
    void TearDown() override { FileStore::SetBeforeReplaceHookForTesting({}); }
};

TEST_P(MainViewModelChangedWhileSavingTest, AsksWhenTheFileIsReplacedWhileItIsSaved)
{
    const ChangedWhileSavingCase& c = GetParam();
    ErrorSinkRecorder unhandled;
    const QString path = SavedFile();
    sandbox.Dialogs->ChooseOpenFile(path);
    Run(main->OpenWorkspaceCmd());
    const QString theirs = sandbox.PathOf("Theirs.orbalt");
    {
        // Their workspace is saved under a name of its own first, so that the hook can put it in
        // place with a single rename.
        WorkspaceSandbox other;
        auto workspace = other.Repository->NewWorkspace();
        workspace->NewStudyCmd("NewGrandTrinesStudyCmd")->Execute(QVariant());
        workspace->SelectedStudyViewModel()->SetName("Theirs");
        Await(other.Repository->SaveWorkspace(theirs, workspace.get()));
    }
    AddStudy();
    Workspace().SelectedStudyViewModel()->SetName("Ours");
    int calls = 0;
    FileStore::SetBeforeReplaceHookForTesting([&](const QString&) {
        // Acts on the first call only. After Yes the save runs again and calls the hook again; it
        // must go through then, and the other file has already been moved away.
        if (calls++ == 0) {
            ASSERT_EQ(::rename(QFile::encodeName(theirs).constData(), QFile::encodeName(path).constData()), 0);
        }
    });
    if (c.Overwrite)
        sandbox.Dialogs->AnswerYesNo(*c.Overwrite);
    const int textsBefore = static_cast<int>(sandbox.Activity->Texts.size());

    Run(main->SaveWorkspaceCmd());

    ASSERT_EQ(sandbox.Dialogs->CountOf(DialogKind::YesNo), 1);
    const DialogCall asked = sandbox.Dialogs->CallsOf(DialogKind::YesNo).front();
    EXPECT_EQ(asked.Title, "Confirmation Request");
    EXPECT_EQ(asked.Message, "The file \u201C" + QDir::toNativeSeparators(path) + ChangedQuestion);
    const QByteArray file = WorkspaceSandbox::ReadFile(path);
    EXPECT_EQ(file.contains("\"Name\": \"Ours\""), c.SavedOver);
    EXPECT_EQ(file.contains("\"Name\": \"Theirs\""), !c.SavedOver);
    EXPECT_EQ(Workspace().IsDirty(), !c.SavedOver);
    EXPECT_FALSE(Workspace().IsLocked());
    EXPECT_EQ(Workspace().Name(), "Saved");
    // The change is found after the save has begun, so "Busy" is already shown when the question
    // comes. Yes starts the save again, which gives a second "Busy" before "Save Complete"; No and
    // a closed question end with "Operation Cancelled".
    EXPECT_EQ(sandbox.Activity->Texts.mid(textsBefore),
              (c.SavedOver ? QStringList{"Busy: Saving Workspace", "Busy: Saving Workspace", "Idle: Save Complete"}
                           : QStringList{"Busy: Saving Workspace", "Idle: Operation Cancelled"}));
    EXPECT_EQ(sandbox.Dialogs->CountOf(DialogKind::Error), 0);
    if (c.SavedOver) {
        // This copy's own save does not count as a change by another program.
        AddStudy("NewLunarPhasesStudyCmd");
        Run(main->SaveWorkspaceCmd());
        EXPECT_EQ(sandbox.Dialogs->CountOf(DialogKind::YesNo), 1);
        EXPECT_FALSE(Workspace().IsDirty());
    } else {
        // The next save asks again, before it writes.
        sandbox.Dialogs->AnswerYesNo(MessageDialogResponse::No);
        Run(main->SaveWorkspaceCmd());
        EXPECT_EQ(sandbox.Dialogs->CountOf(DialogKind::YesNo), 2);
        EXPECT_TRUE(WorkspaceSandbox::ReadFile(path).contains("\"Name\": \"Theirs\""));
    }
    EXPECT_TRUE(sandbox.Dialogs->AllAnswersUsed());
    for (const ApplicationError& error : unhandled.Errors())
        ADD_FAILURE() << error.Title.toStdString() << ": " << error.Message.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, MainViewModelChangedWhileSavingTest,
                         ::testing::Values(ChangedWhileSavingCase{"Yes", Yes, true},
                                           ChangedWhileSavingCase{"No", No, false},
                                           ChangedWhileSavingCase{"QuestionClosed", Closed, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

// Two copies of the program have one workspace open; the first saves, and the second saves
// while the first's save still runs, before its new file has taken the old one's place. The
// second finds the file unchanged when its save starts, and is asked once its turn comes.
class MainViewModelTwoCopiesTest : public MainViewModelTest,
                                   public ::testing::WithParamInterface<ChangedWhileSavingCase> {
protected:
    void TearDown() override { FileStore::SetBeforeReplaceHookForTesting({}); }
};

TEST_P(MainViewModelTwoCopiesTest, TheSecondToSaveIsAsked)
{
    const ChangedWhileSavingCase& c = GetParam();
    ErrorSinkRecorder unhandled;
    const QString path = SavedFile();
    sandbox.Dialogs->ChooseOpenFile(path);
    Run(main->OpenWorkspaceCmd());
    WorkspaceSandbox other;
    // Plays the second copy of the program with its own dialogs, status texts and recent files. It
    // shares the workspace's path with main and, because both run in one process, the static hook.
    // Its sandbox is declared before it and so outlives it.
    MainViewModel second(other.Dialogs, other.Dialogs, other.Repository,
                         std::make_shared<RecentFilesManager>(other.AppData), other.Dialogs, other.Activity,
                         std::make_shared<ThemeSettingsService>(other.AppData));
    other.Dialogs->ChooseOpenFile(path);
    Run(second.OpenWorkspaceCmd());
    AddStudy();
    Workspace().SelectedStudyViewModel()->SetName("First");
    second.WorkspaceViewModel()->NewStudyCmd("NewGrandTrinesStudyCmd")->Execute(QVariant());
    second.WorkspaceViewModel()->SelectedStudyViewModel()->SetName("Second");
    if (c.Overwrite)
        other.Dialogs->AnswerYesNo(*c.Overwrite);

    // The first save is held right before its new file takes the old one's place.
    QSemaphore held;
    // The hook signals through held that the first save has arrived, and the test answers through
    // go. With a semaphore for each direction, neither side can take its own signal.
    QSemaphore go;
    std::atomic<int> calls{0};
    FileStore::SetBeforeReplaceHookForTesting([&](const QString&) {
        // The count covers both saves, which may call the hook from different threads. Only the
        // first call is held: go is released once, so a second wait on it would never end.
        if (calls++ != 0)
            return;
        held.release();
        go.acquire();
    });
    QCoro::Task<> first = main->SaveWorkspaceCmd()->ExecuteAsync(QVariant());
    // tryAcquire returns at once, so the condition can be checked repeatedly without blocking the
    // test's thread on the semaphore.
    WaitOrAbort([&] { return held.tryAcquire(); }, "the first save to reach its last step");
    QCoro::Task<> later = second.SaveWorkspaceCmd()->ExecuteAsync(QVariant());
    EXPECT_EQ(other.Dialogs->CountOf(DialogKind::YesNo), 0);
    // Neither task can be awaited before this: the first is held in the hook, and the second waits
    // for its turn behind it.
    go.release();
    Await(std::move(first));
    Await(std::move(later));

    EXPECT_EQ(sandbox.Dialogs->CountOf(DialogKind::YesNo), 0);
    // The first copy's save succeeded, so its workspace stays clean even in the Yes row, where the
    // second copy's workspace then replaces it in the file.
    EXPECT_FALSE(Workspace().IsDirty());
    ASSERT_EQ(other.Dialogs->CountOf(DialogKind::YesNo), 1);
    EXPECT_EQ(other.Dialogs->CallsOf(DialogKind::YesNo).front().Message,
              "The file \u201C" + QDir::toNativeSeparators(path) + ChangedQuestion);
    const QByteArray file = WorkspaceSandbox::ReadFile(path);
    EXPECT_EQ(file.contains("\"Name\": \"Second\""), c.SavedOver);
    EXPECT_EQ(file.contains("\"Name\": \"First\""), !c.SavedOver);
    EXPECT_EQ(second.WorkspaceViewModel()->IsDirty(), !c.SavedOver);
    EXPECT_EQ(other.Activity->Texts.back(), c.SavedOver ? "Idle: Save Complete" : "Idle: Operation Cancelled");
    for (const ApplicationError& error : unhandled.Errors())
        ADD_FAILURE() << error.Title.toStdString() << ": " << error.Message.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, MainViewModelTwoCopiesTest,
                         ::testing::Values(ChangedWhileSavingCase{"Yes", Yes, true},
                                           ChangedWhileSavingCase{"No", No, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

// File > Open of a pipe named like a workspace: refused at once, naming it; the workspace in
// hand stays open and can be closed.
TEST_F(MainViewModelTest, OpeningAPipeIsRefusedAtOnceAndTheWorkspaceStaysOpen)
{
    const QString path = sandbox.PathOf("pipe.orbalt");
    // Opening a pipe for reading normally blocks until something opens it for writing, which
    // nothing here does. An ordinary open would hang, so the refusal has to come from looking at
    // the kind of entry.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    const WorkspaceViewModel* before = main->WorkspaceViewModel();
    sandbox.Dialogs->ChooseOpenFile(path);

    Run(main->OpenWorkspaceCmd());

    ASSERT_EQ(sandbox.Dialogs->CountOf(DialogKind::Error), 1);
    EXPECT_EQ(sandbox.Dialogs->CallsOf(DialogKind::Error).front().Message,
              "The following error occurred while opening the workspace:\r\nCould not read the file '" +
                  QDir::toNativeSeparators(path) + "': it is a named pipe, not a regular file");
    EXPECT_EQ(main->WorkspaceViewModel(), before);
    EXPECT_EQ(sandbox.Activity->Texts.back(), "Idle: Load Failed");
    QSignalSpy closing(main.get(), &MainViewModel::CloseRequested);
    // The workspace was not changed, so the exit closes without a question. That it can run at all
    // shows that the failed open left no lock behind.
    Run(main->ExitApplicationCmd());
    EXPECT_EQ(closing.count(), 1);
}

// What the workspace's name holds in the end, put there by another program.
enum class NoFileWhen {
    // Between Open and Save.
    BeforeTheSave,
    // Renamed over the file while the save runs, right before the new content would take the name.
    DuringTheSave,
    // The same while the save writes into the file (it has a second name), before its first byte.
    DuringASaveIntoTheFile,
};

struct NoFileAtSaveCase {
    const char* Name;
    // Creates the entry and tells whether that worked. Nothing may exist at the path yet, so the
    // test removes the workspace file first or creates the entry under another name.
    bool (*Make)(const QString& path);
    NoFileWhen When;
    // The test tells only Exit from the rest, so a row with another action would run Save.
    Action Do;
    // Why the save is refused, after "Could not write the file '…': ".
    const char* Told;
};

void PrintTo(const NoFileAtSaveCase& c, std::ostream* out) { *out << c.Name; }

// The entry is a symbolic link and its target the device. The row expects the words "it is a
// device", so the save has to judge what the link leads to.
bool MakeLinkToZero(const QString& path) { return QFile::link(QStringLiteral("/dev/zero"), path); }

// clang-format off
const NoFileAtSaveCase NoFilesAtSave[] = {
    {"Pipe", MakePipe, NoFileWhen::BeforeTheSave, Action::Save, "it is a named pipe, not a regular file"},
    {"Socket", MakeSocket, NoFileWhen::BeforeTheSave, Action::Save, "it is a socket, not a regular file"},
    {"Folder", MakeFolder, NoFileWhen::BeforeTheSave, Action::Save, "it is a folder, not a regular file"},
    {"LinkToADevice", MakeLinkToZero, NoFileWhen::BeforeTheSave, Action::Save, "it is a device, not a regular file"},
    {"PipeWhenSavedOnExit", MakePipe, NoFileWhen::BeforeTheSave, Action::Exit, "it is a named pipe, not a regular file"},
    {"PipeRenamedOverDuringTheSave", MakePipe, NoFileWhen::DuringTheSave, Action::Save,
     "it is a named pipe, not a regular file"},
    {"PipeRenamedOverDuringASaveIntoTheFile", MakePipe, NoFileWhen::DuringASaveIntoTheFile, Action::Save,
     "another program put something other than a file in its place while it was saved (it is a named pipe, not a "
     "regular file), so nothing was saved under its name"},
};
// clang-format on

class MainViewModelNoFileAtSaveTest : public MainViewModelTest, public ::testing::WithParamInterface<NoFileAtSaveCase> {
protected:
    void TearDown() override
    {
        FileStore::SetBeforeReplaceHookForTesting({});
        FileStore::SetStepHookForTesting({});
    }
};

// Another program puts what is no file at the workspace's name (a pipe, a socket, a folder, a
// link to a device), before the save or while it runs: no save could replace it, so it is named
// at once, never offered to be saved over; the workspace keeps its changes, and what is there stays.
TEST_P(MainViewModelNoFileAtSaveTest, IsNamedAtOnceAndNeverOfferedToBeSavedOver)
{
    const NoFileAtSaveCase& c = GetParam();
    ErrorSinkRecorder unhandled;
    const QString path = SavedFile();
    sandbox.Dialogs->ChooseOpenFile(path);
    Run(main->OpenWorkspaceCmd());
    const QByteArray before = WorkspaceSandbox::ReadFile(path);
    AddStudy();
    const QString placed = sandbox.PathOf("placed");
    auto putInItsPlace = [&] {
        // Created under a spare name and renamed over the workspace file, so the name is at no
        // time without an entry. The rows that use this place a pipe; a folder would not do, since
        // rename refuses to put a folder over a file.
        ASSERT_TRUE(c.Make(placed));
        ASSERT_EQ(::rename(QFile::encodeName(placed).constData(), QFile::encodeName(path).constData()), 0)
            << std::strerror(errno);
    };
    int calls = 0;
    switch (c.When) {
    case NoFileWhen::BeforeTheSave:
        // No save is running yet, so the file can simply be removed and the other entry made under
        // its name.
        ASSERT_TRUE(QFile::remove(path));
        ASSERT_TRUE(c.Make(path));
        break;
    case NoFileWhen::DuringTheSave:
        FileStore::SetBeforeReplaceHookForTesting([&](const QString&) {
            if (calls++ == 0)
                putInItsPlace();
        });
        break;
    case NoFileWhen::DuringASaveIntoTheFile:
        // A hard link, so both names stand for one file. Renaming a new file over one name would
        // part them, which is why such a file is written into instead.
        ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(path + ".also").constData()), 0);
        FileStore::SetStepHookForTesting([&](const QString&, const char* step) {
            // The count goes up only when the step is "kept", because && skips its right side
            // otherwise. Other steps therefore do not use up the single turn. strcmp compares the
            // text, where == would compare pointers.
            if (std::strcmp(step, "kept") == 0 && calls++ == 0)
                putInItsPlace();
        });
        break;
    }
    if (c.Do == Action::Exit)
        sandbox.Dialogs->AnswerYesNoCancel(MessageDialogResponse::Yes);
    QSignalSpy closing(main.get(), &MainViewModel::CloseRequested);

    Run(c.Do == Action::Exit ? main->ExitApplicationCmd() : main->SaveWorkspaceCmd());

    EXPECT_EQ(sandbox.Dialogs->CountOf(DialogKind::YesNo), 0);
    ASSERT_EQ(sandbox.Dialogs->CountOf(DialogKind::Error), 1);
    EXPECT_EQ(sandbox.Dialogs->CallsOf(DialogKind::Error).front().Message,
              QString::fromUtf8(SaveError) + "\r\nCould not write the file '" + QDir::toNativeSeparators(path) +
                  "': " + QString::fromUtf8(c.Told));
    EXPECT_EQ(sandbox.Activity->Texts.back(), "Idle: Save Failed");
    // Matters for the row that exits: a failed save must also stop the close.
    EXPECT_EQ(closing.count(), 0);
    EXPECT_TRUE(Workspace().IsDirty());
    EXPECT_FALSE(Workspace().IsLocked());
    struct stat entry {};
    // lstat looks at the entry itself and does not follow a link, so the link to the device counts
    // as a link. In each row the name must still hold something other than a regular file.
    ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &entry), 0);
    EXPECT_FALSE(S_ISREG(entry.st_mode));
    if (c.When == NoFileWhen::DuringASaveIntoTheFile) {
        // The pipe took over only one of the two names. The file lives on under the other and must
        // still hold the bytes it had before the refused save.
        EXPECT_EQ(WorkspaceSandbox::ReadFile(path + ".also"), before);
    }
    EXPECT_TRUE(sandbox.Dialogs->AllAnswersUsed());
    for (const ApplicationError& error : unhandled.Errors())
        ADD_FAILURE() << error.Title.toStdString() << ": " << error.Message.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, MainViewModelNoFileAtSaveTest, ::testing::ValuesIn(NoFilesAtSave),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace orbalt::test
