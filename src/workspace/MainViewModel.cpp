/*
 * Runs the main window's workspace flows as coroutines on top of injected dialog, picker,
 * repository and status services. The commands built in CreateCommands start the Execute methods;
 * the ones that save or open end up in SaveTo or OpenPath, which lock the workspace around the
 * file work and report the outcome. The lock, the dirty flag and busy studies decide which
 * workspace commands can run, so a change in them has to reach the commands through the signals
 * wired in Attach. Closing has its own path: RequestClose leads to the exit flow or to a wait on
 * SavesUnderway, and may end in CloseRequested.
 */
#include "workspace/MainViewModel.h"

#include <atomic>
#include <optional>
#include <utility>

#include <QCoro/QCoroTimer>
#include <QFileInfo>
#include <QPointer>

#include <QCoreApplication>
#include <QDir>
#include <QSignalBlocker>

#include "base/Errors.h"
#include "ephemeris/Ephemeris.h"
#include "ephemeris/SwissEphemeris.h"
#include "natal_locations/FileNotFoundError.h"
#include "services/Files/FileChangedMeanwhile.h"
#include "services/Files/FileStore.h"
#include "services/Mvvm/ApplicationErrorSink.h"
#include "services/Mvvm/AsyncRelayCommand.h"
#include "services/Mvvm/RelayCommand.h"
#include "services/Mvvm/SavesUnderway.h"

namespace orbalt {

namespace {

const QString ErrorTitle = QStringLiteral("Error Message");
const QString UnsavedChangesTitle = QStringLiteral("Unsaved Changes");
const QString NewWorkspacePrompt = QStringLiteral("Do you want to save your changes before creating a new workspace?");
const QString OpenWorkspacePrompt = QStringLiteral("Do you want to save your changes before opening another workspace?");
// The exit flow passes this to the dialog itself instead of going through PromptToSaveChanges,
// because it runs its save as a separate task it can stop waiting for.
const QString ExitPrompt = QStringLiteral("Would you like to save your changes before exiting?");
// The error texts from here on are leads: ShowError puts the described exception on the line below
// them.
const QString NewWorkspaceError = QStringLiteral("The following error occurred while creating a new workspace:");
const QString OpenWorkspaceError = QStringLiteral("The following error occurred while opening the workspace:");
const QString SaveWorkspaceError = QStringLiteral("The following error occurred while saving the workspace:");
const QString RecentFilesError = QStringLiteral("The following error occurred while updating the recent files list:");
const QString DocumentationError = QStringLiteral("The following error occurred while opening the documentation:");
const QString ChangedOnDiskTitle = QStringLiteral("Confirmation Request");

// The workspace file type of both pickers.
const QString FileTypeName = QStringLiteral("Orbalt Workspace Files");
// The same file type in the three forms the pickers take: a name pattern, a MIME type and an Apple
// uniform type identifier. Change them together.
const QStringList Patterns{QStringLiteral("*.orbalt")};
const QStringList MimeTypes{QStringLiteral("application/json")};
const QStringList AppleTypes{QStringLiteral("public.json")};

// Passes a service through unless it is null. A null repository, for example, throws with the text
// "Value cannot be null. (Parameter 'workspaceRepository')", so construction fails before any
// service is used.
template <typename T>
std::shared_ptr<T> RequiredService(std::shared_ptr<T> service, const char* name)
{
    if (!service)
        throw ArgumentNullError(std::string("Value cannot be null. (Parameter '") + name + "')", name);
    return service;
}

}  // namespace

MainViewModel::MainViewModel(std::shared_ptr<IShowMessageDialogService> messageDialogService,
                             std::shared_ptr<IShowWindowService> showWindowService,
                             std::shared_ptr<IWorkspaceRepository> workspaceRepository,
                             std::shared_ptr<IRecentFilesManager> recentFilesManager,
                             std::shared_ptr<IDocumentHandlerService> documentHandlerService,
                             std::shared_ptr<IActivityReportingService> activityReportingService,
                             std::shared_ptr<IThemeSettingsService> themeSettingsService, QObject* parent)
    : ObservableObject(parent)
{
    // The ephemeris works from here on: the data files lie beside the executable. Whether the
    // folder is there shows only when a computation needs a file from it.
    const QString ephemerides = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Ephemerides"));
    Ephemeris::Initialize(QDir::toNativeSeparators(ephemerides).toStdString());

    // All seven services are checked before the first one is called below. A throw here leaves the
    // constructor, so the destructor, and with it Dispose, does not run.
    dialogs_ = RequiredService(std::move(messageDialogService), "messageDialogService");
    windows_ = RequiredService(std::move(showWindowService), "showWindowService");
    repository_ = RequiredService(std::move(workspaceRepository), "workspaceRepository");
    recentFiles_ = RequiredService(std::move(recentFilesManager), "recentFilesManager");
    documentation_ = RequiredService(std::move(documentHandlerService), "documentHandlerService");
    activity_ = RequiredService(std::move(activityReportingService), "activityReportingService");
    themes_ = RequiredService(std::move(themeSettingsService), "themeSettingsService");

    // The order counts: the repository makes the workspace, Attach needs it, and the commands come
    // last. A workspace signal that arrives before CreateCommands finds null command pointers,
    // which the handlers test for.
    recentFiles_->Load();
    workspace_ = repository_->NewWorkspace();
    Attach(workspace_.get());
    CreateCommands();
}

MainViewModel::~MainViewModel()
{
    // Nobody should hear from a half-destroyed view model, so this object's own signals are
    // blocked while Dispose runs. The commands are separate objects and still notify; as QObject
    // children they are deleted later, by the base class destructor.
    const QSignalBlocker blocker(this);
    Dispose();
}

void MainViewModel::CreateCommands()
{
    // The shared condition of the workspace commands. It is evaluated afresh at each query, so a
    // change of state shows in the user interface only after NotifyCanExecuteChanged.
    auto canRun = [this] { return CanExecuteWorkspaceCommand(); };
    newWorkspaceCmd_ = new AsyncRelayCommand([this] { return ExecuteNewWorkspaceCmd(); }, canRun, this);
    openWorkspaceCmd_ = new AsyncRelayCommand([this] { return ExecuteOpenWorkspaceCmd(); }, canRun, this);
    openRecentFileCmd_ = new AsyncRelayCommand(
        [this](const QVariant& path) { return ExecuteOpenRecentFileCmd(path.toString()); }, canRun, this);
    // Save also needs unsaved changes. The shared check stands first because it proves workspace_
    // is not null before IsDirty is called.
    saveWorkspaceCmd_ = new AsyncRelayCommand(
        [this] { return ExecuteSaveWorkspaceCmd(); },
        [this] { return CanExecuteWorkspaceCommand() && workspace_->IsDirty(); }, this);
    saveWorkspaceAsCmd_ = new AsyncRelayCommand([this] { return ExecuteSaveWorkspaceAsCmd(); }, canRun, this);
    openDateCalculatorCmd_ = new RelayCommand([this] { windows_->ShowDateCalculator(); }, this);
    // Needs an unlocked workspace but, unlike the shared condition, stays available while a study
    // runs or compiles.
    openDefaultSettingsEditorCmd_ = new RelayCommand(
        [this] { windows_->ShowDefaultSettingsEditor(); },
        [this] { return !disposed_ && workspace_ && !workspace_->IsLocked(); }, this);
    openLocationsEditorCmd_ = new RelayCommand([this] { windows_->ShowLocationsEditor(); }, this);
    openNatalRecordsEditorCmd_ = new RelayCommand([this] { windows_->ShowNatalRecordsEditor(); }, this);
    openAboutDialogCmd_ = new RelayCommand([this] { windows_->ShowAboutDialog(); }, this);
    exitApplicationCmd_ = new AsyncRelayCommand([this] { return ExecuteExitApplicationCmd(); }, canRun, this);
    openDocumentationCmd_ = new AsyncRelayCommand([this] { return ExecuteOpenDocumentationCmd(); }, this);
    toggleThemeCmd_ = new RelayCommand([this] { SetIsDarkTheme(!IsDarkTheme()); }, this);
}

bool MainViewModel::CanExecuteWorkspaceCommand() const
{
    // The lock is what keeps New, Open, Save and Exit from starting while SaveTo or OpenPath is
    // suspended with a raw pointer to the workspace.
    return !disposed_ && workspace_ && !workspace_->IsLocked() && !IsAnyStudyBusy();
}

bool MainViewModel::IsAnyStudyBusy() const
{
    return workspace_ && (workspace_->IsAnyStudyRunning() || workspace_->IsAnyStudyCompiling());
}

void MainViewModel::RefreshWorkspaceCommands()
{
    // One pointer stands for all of them: CreateCommands sets the commands in one run, and this
    // one first.
    if (newWorkspaceCmd_ == nullptr)
        return;
    // These are the commands whose conditions read the workspace or disposed_. A new command with
    // such a condition belongs in this list, or its enabled state goes stale. The casts give the
    // braced list a single element type, as the pointers are of two classes.
    for (ICommand* command : {static_cast<ICommand*>(newWorkspaceCmd_), static_cast<ICommand*>(openWorkspaceCmd_),
                              static_cast<ICommand*>(openRecentFileCmd_), static_cast<ICommand*>(saveWorkspaceCmd_),
                              static_cast<ICommand*>(saveWorkspaceAsCmd_),
                              static_cast<ICommand*>(openDefaultSettingsEditorCmd_),
                              static_cast<ICommand*>(exitApplicationCmd_)})
        command->NotifyCanExecuteChanged();
}

void MainViewModel::Attach(orbalt::WorkspaceViewModel* workspace)
{
    connect(workspace, &WorkspaceViewModel::CommandStatesChanged, this, &MainViewModel::RefreshWorkspaceCommands);
    // The dirty flag enters the condition of the save command alone, so the others need no notice
    // here.
    connect(workspace, &WorkspaceViewModel::IsDirtyChanged, this, [this] {
        if (saveWorkspaceCmd_ != nullptr)
            saveWorkspaceCmd_->NotifyCanExecuteChanged();
    });
}

void MainViewModel::SetWorkspaceViewModel(std::unique_ptr<orbalt::WorkspaceViewModel> workspace)
{
    if (!workspace)
        throw ArgumentNullError("Value cannot be null. (Parameter 'workspaceViewModel')", "workspaceViewModel");
    if (workspace == workspace_)
        return;
    // The new workspace is in place before anyone is told, so a listener that reads
    // WorkspaceViewModel() gets the new one. The old one is kept alive in a local until the
    // listeners have rebound.
    std::unique_ptr<orbalt::WorkspaceViewModel> old = std::exchange(workspace_, std::move(workspace));
    if (old) {
        // Disconnected before Dispose, so that signals the old workspace raises while it shuts
        // down no longer refresh the commands.
        disconnect(old.get(), nullptr, this, nullptr);
        old->Dispose();
    }
    Attach(workspace_.get());
    RaisePropertyChanged(&MainViewModel::WorkspaceViewModelChanged, "WorkspaceViewModel");
    RefreshWorkspaceCommands();
    // Views may still be tearing down their bindings to the old one.
    if (old)
        old.release()->deleteLater();
}

void MainViewModel::SetInitialTheme(const QString& themeName)
{
    // The comparison is exact, so "dark" selects the light theme. themeName_ starts as "Light":
    // any name but "Dark" returns early at start-up without a signal or a write, while "Dark"
    // raises IsDarkThemeChanged and is stored again.
    SetIsDarkTheme(themeName == DarkTheme());
}

void MainViewModel::SetIsDarkTheme(bool isDark)
{
    const QString name = isDark ? DarkTheme() : LightTheme();
    if (name == themeName_)
        return;
    // Set before the signal, because IsDarkTheme() is computed from this name and listeners read
    // it.
    themeName_ = name;
    // Listeners apply the theme to the application here.
    RaisePropertyChanged(&MainViewModel::IsDarkThemeChanged, "IsDarkTheme");
    // Not awaited: the theme switches at once, and the exit flow waits for a write that is still
    // underway.
    ApplicationErrorSink::RunDetached(themes_->SaveThemeAsync(themeName_));
}

QCoro::Task<> MainViewModel::ShowError(QString lead, QString message)
{
    // Both texts are parameters by value. A coroutine keeps such copies in its frame, while a
    // reference could dangle once the caller's string is gone and the dialog is still open.
    QCoro::Task<> shown = dialogs_->ShowErrorDialogAsync(ErrorTitle, lead + QStringLiteral("\r\n") + message);
    co_await std::move(shown);
}

QCoro::Task<std::optional<QString>> MainViewModel::AskSavePath()
{
    QCoro::Task<std::optional<QString>> asked = windows_->ShowSaveFileDialogAsync(
        QStringLiteral("Save Workspace"), workspace_->Name(), QStringLiteral(".orbalt"), FileTypeName, Patterns,
        MimeTypes, AppleTypes);
    std::optional<QString> path = co_await std::move(asked);
    // An empty path counts as a cancelled picker, so callers need to test only whether there is a
    // value.
    if (path && path->isEmpty())
        path.reset();
    co_return path;
}

QCoro::Task<bool> MainViewModel::PromptToSaveChanges(QString message)
{
    QCoro::Task<MessageDialogResponse> asked = dialogs_->ShowYesNoCancelDialogAsync(UnsavedChangesTitle, message);
    const MessageDialogResponse answer = co_await std::move(asked);
    // No lets the caller go on with the changes dropped. Cancel, or whatever else is not Yes,
    // stops the caller below.
    if (answer == MessageDialogResponse::No)
        co_return true;
    if (answer != MessageDialogResponse::Yes)
        co_return false;
    QString path = repository_->CurrentFilePath();
    // A workspace that has no file yet gets the picker; cancelling it counts as cancelling the
    // whole prompt, so the caller does not replace the workspace.
    if (path.isEmpty()) {
        QCoro::Task<std::optional<QString>> asked = AskSavePath();
        std::optional<QString> chosen = co_await std::move(asked);
        if (!chosen)
            co_return false;
        path = *chosen;
    }
    // The last argument leaves the recent-files list alone here, unlike in SaveWorkspaceAsync.
    QCoro::Task<bool> save = SaveTo(path, false, false);
    const bool saved = co_await std::move(save);
    co_return saved;
}

QCoro::Task<bool> MainViewModel::MayReplaceWorkspace(QString message)
{
    if (!workspace_->IsDirty())
        co_return true;
    QCoro::Task<bool> prompt = PromptToSaveChanges(std::move(message));
    const bool proceed = co_await std::move(prompt);
    co_return proceed;
}

QCoro::Task<bool> MainViewModel::SaveWorkspaceAsync(bool saveAs)
{
    // Save As starts from an empty path, which forces the picker. A plain save of a workspace
    // without a file takes the same picker but keeps saveAs false, so it ends in the repository's
    // SaveWorkspace, not in SaveWorkspaceAs.
    QString path = saveAs ? QString() : repository_->CurrentFilePath();
    if (path.isEmpty()) {
        QCoro::Task<std::optional<QString>> asked = AskSavePath();
        std::optional<QString> chosen = co_await std::move(asked);
        if (!chosen)
            co_return false;
        path = *chosen;
    }
    QCoro::Task<bool> save = SaveTo(path, saveAs, true);
    const bool saved = co_await std::move(save);
    co_return saved;
}

QCoro::Task<bool> MainViewModel::MayWriteOver(QString path)
{
    // Only the file this workspace came from or went to can hold what another copy of the
    // program saved meanwhile; a file chosen in the save picker was confirmed there.
    if (path != repository_->CurrentFilePath())
        co_return true;
    // No value means the file is as this program left it. A value is the file's present state,
    // kept across the dialog so that exactly this state is accepted on Yes.
    const std::optional<FileStatusStamp> found = repository_->CurrentFileChangedOnDisk();
    if (!found)
        co_return true;
    const QString question =
        QStringLiteral("The file \u201C%1\u201D was changed by another program after this program opened or last "
                       "saved it. Saving replaces that program\u2019s changes with this workspace.\n\n"
                       "Save over it? Choose No to leave the file as it is; you can then save the workspace under "
                       "another name with Save As.")
            .arg(QDir::toNativeSeparators(path));
    QCoro::Task<MessageDialogResponse> asked = dialogs_->ShowYesNoDialogAsync(ChangedOnDiskTitle, question);
    const MessageDialogResponse answer = co_await std::move(asked);
    if (answer != MessageDialogResponse::Yes)
        co_return false;
    // What the user saw is what is written over; a change made after the question asks again.
    repository_->AcceptCurrentFileAs(*found);
    co_return true;
}

QCoro::Task<bool> MainViewModel::SaveTo(QString path, bool saveAs, bool updateRecentFiles)
{
    // What no save replaces (a pipe, a socket, a folder, a device at the name) is named at
    // once, never offered to be saved over.
    auto noFile = [](const QString& at) {
        const std::optional<IOError> refusal = FileStore::NoFileRefusal(at);
        return refusal ? QString::fromUtf8(refusal->what()) : QString();
    };
    // A null QString means "no error" throughout this method, which is why isNull is tested and
    // not isEmpty. A refusal found here skips the question and the loop and goes straight to the
    // error report.
    QString error = noFile(path);
    if (!saveAs && error.isNull()) {
        QCoro::Task<bool> asked = MayWriteOver(path);
        const bool mayWrite = co_await std::move(asked);
        if (!mayWrite)
            co_return false;
    }
    // The workspace in hand is the one saved and unlocked, whatever happens meanwhile.
    orbalt::WorkspaceViewModel* workspace = workspace_.get();
    // One pass is one attempt to write. Usually the first pass ends the loop, with or without an
    // error. If the file changed during pass one and the user answers Yes, MayWriteOver accepts
    // the file's new state and pass two writes over it; a further change would bring a further
    // question.
    while (error.isNull()) {
        activity_->ActivityUnderway(QStringLiteral("Saving Workspace"));
        // Locked until the outcome is settled, which disables the workspace commands, among them
        // those that would replace the workspace behind the raw pointer.
        workspace->SetIsLocked(true);
        bool changedMeanwhile = false;
        // The hold taken inside this block ends with it, also on an exception. Moved outside, it
        // would count the dialogs below as a write, and a close would offer to leave a save that
        // is no longer running.
        try {
            // Closing the program waits for the write, names it, and offers to close without it.
            SavesUnderway::Hold underway(path);
            QCoro::Task<> save = saveAs ? repository_->SaveWorkspaceAs(path, workspace)
                                        : repository_->SaveWorkspace(path, workspace);
            co_await std::move(save);
        } catch (const FileChangedMeanwhile&) {
            // A handler cannot contain co_await, so the handlers here just record what happened
            // and the dialogs follow after the block. The other flows use the same pattern.
            changedMeanwhile = true;
        } catch (...) {
            error = ApplicationErrorSink::Describe(std::current_exception());
        }
        if (!changedMeanwhile)
            break;
        // Another program wrote the file while this save ran, and nothing was written: what
        // is no file there now is named, a file gets the same question as before a save, about
        // the file as it stands now.
        if (error = noFile(path); !error.isNull())
            break;
        // For a Save As to a path other than the current file this returns true without a
        // question, and the write is simply tried again.
        QCoro::Task<bool> asked = MayWriteOver(path);
        const bool mayWrite = co_await std::move(asked);
        if (!mayWrite) {
            // The dirty flag is left as it is: nothing was written, so Save stays available and a
            // later exit asks again.
            workspace->SetIsLocked(false);
            activity_->SetIdleState(QStringLiteral("Operation Cancelled"));
            co_return false;
        }
    }
    if (!error.isNull()) {
        // The old file is whole and the workspace still holds its unsaved changes.
        workspace->SetIsLocked(false);
        // Set before the dialog, so the status bar does not go on saying "Saving Workspace" while
        // the message waits to be dismissed.
        activity_->SetIdleState(QStringLiteral("Save Failed"));
        QCoro::Task<> shown = ShowError(SaveWorkspaceError, error);
        co_await std::move(shown);
        co_return false;
    }
    // Reached only after a completed write. The workspace stays locked until the recent-files list
    // is updated too, so no other workspace command starts in between.
    workspace->ResetIsDirty();
    if (updateRecentFiles) {
        // A failure to update the list shows its own message and does not turn the finished save
        // into a failed one.
        QCoro::Task<> updated = UpdateRecentFiles(path, false);
        co_await std::move(updated);
    }
    workspace->SetIsLocked(false);
    activity_->SetIdleState(QStringLiteral("Save Complete"));
    co_return true;
}

QCoro::Task<> MainViewModel::UpdateRecentFiles(QString path, bool remove)
{
    QString error;
    try {
        // Errors are reported here and not passed on, so the save and open flows continue whatever
        // becomes of the list.
        QCoro::Task<> update = remove ? recentFiles_->RemoveAsync(path) : recentFiles_->AddOrUpdateAsync(path);
        co_await std::move(update);
    } catch (...) {
        error = ApplicationErrorSink::Describe(std::current_exception());
    }
    if (!error.isNull()) {
        QCoro::Task<> shown = ShowError(RecentFilesError, error);
        co_await std::move(shown);
    }
}

QCoro::Task<> MainViewModel::ExecuteNewWorkspaceCmd()
{
    // Any unsaved change is worth the question, also in a workspace without studies (its
    // default settings may have been edited).
    QCoro::Task<bool> prompt = MayReplaceWorkspace(NewWorkspacePrompt);
    const bool proceed = co_await std::move(prompt);
    if (!proceed)
        co_return;
    QString error;
    try {
        // If NewWorkspace throws, SetWorkspaceViewModel has not begun and the workspace in hand
        // stays in place.
        SetWorkspaceViewModel(repository_->NewWorkspace());
        activity_->TransientMessage(QStringLiteral("Workspace Created"));
    } catch (...) {
        error = ApplicationErrorSink::Describe(std::current_exception());
    }
    if (!error.isNull()) {
        QCoro::Task<> shown = ShowError(NewWorkspaceError, error);
        co_await std::move(shown);
    }
}

QCoro::Task<> MainViewModel::ExecuteOpenWorkspaceCmd()
{
    // The question comes before the picker. A save made in answer to it stands even if the picker
    // is then cancelled.
    QCoro::Task<bool> prompt = MayReplaceWorkspace(OpenWorkspacePrompt);
    const bool proceed = co_await std::move(prompt);
    if (!proceed)
        co_return;
    QCoro::Task<std::optional<QString>> asked = windows_->ShowOpenFileDialogAsync(
        QStringLiteral("Open Workspace"), FileTypeName, Patterns, MimeTypes, AppleTypes);
    std::optional<QString> path = co_await std::move(asked);
    if (!path || path->isEmpty())
        co_return;
    QCoro::Task<> open = OpenPath(*path, false);
    co_await std::move(open);
}

QCoro::Task<> MainViewModel::ExecuteOpenRecentFileCmd(QString path)
{
    // A command run without a usable path parameter yields an empty string and ends here, before
    // the user is asked anything.
    if (path.isEmpty())
        co_return;
    QCoro::Task<bool> prompt = MayReplaceWorkspace(OpenWorkspacePrompt);
    const bool proceed = co_await std::move(prompt);
    if (!proceed)
        co_return;
    QCoro::Task<> open = OpenPath(path, true);
    co_await std::move(open);
}

QCoro::Task<> MainViewModel::OpenPath(QString path, bool fromRecentList)
{
    // The workspace being left is the one locked during the load, so it can be neither saved nor
    // replaced while this flow is suspended. The failure paths must unlock it again.
    orbalt::WorkspaceViewModel* current = workspace_.get();
    activity_->ActivityUnderway(QStringLiteral("Loading Workspace"));
    current->SetIsLocked(true);
    std::unique_ptr<orbalt::WorkspaceViewModel> opened;
    QString error;
    bool missing = false;
    try {
        QCoro::Task<std::unique_ptr<orbalt::WorkspaceViewModel>> open = repository_->OpenWorkspace(path);
        opened = co_await std::move(open);
    } catch (const FileNotFoundError&) {
        // A missing file gets special treatment only when it came from the recent list. Chosen in
        // the picker, it is reported like any other load error.
        missing = fromRecentList;
        error = ApplicationErrorSink::Describe(std::current_exception());
    } catch (...) {
        error = ApplicationErrorSink::Describe(std::current_exception());
    }
    if (missing) {
        QCoro::Task<> removed = UpdateRecentFiles(path, true);
        co_await std::move(removed);
        QCoro::Task<> told = dialogs_->ShowInfoDialogAsync(
            QStringLiteral("Operation Cancelled"),
            QStringLiteral("The selected file no longer exists at that location. The file path will be removed "
                           "from the list of recently opened workspaces."));
        co_await std::move(told);
        current->SetIsLocked(false);
        activity_->SetIdleState(QStringLiteral("Load Failed"));
        co_return;
    }
    if (!error.isNull()) {
        // The workspace in hand stays open.
        current->SetIsLocked(false);
        activity_->SetIdleState(QStringLiteral("Load Failed"));
        QCoro::Task<> shown = ShowError(OpenWorkspaceError, error);
        co_await std::move(shown);
        co_return;
    }
    SetWorkspaceViewModel(std::move(opened));
    // Read again after the swap: current now points to a disposed workspace that is waiting to be
    // deleted and must not be used any more.
    orbalt::WorkspaceViewModel* workspace = workspace_.get();
    // The first study is selected if there is one; at(0) on an empty workspace would throw.
    if (!workspace->StudyViewModels().empty())
        workspace->SetSelectedStudyViewModel(workspace->StudyViewModels().at(0).get());
    QCoro::Task<> added = UpdateRecentFiles(path, false);
    co_await std::move(added);
    workspace->SetIsLocked(false);
    activity_->SetIdleState(QStringLiteral("Load Complete"));
}

QCoro::Task<> MainViewModel::ExecuteSaveWorkspaceCmd()
{
    QCoro::Task<bool> save = SaveWorkspaceAsync(false);
    co_await std::move(save);
}

QCoro::Task<> MainViewModel::ExecuteSaveWorkspaceAsCmd()
{
    QCoro::Task<bool> save = SaveWorkspaceAsync(true);
    co_await std::move(save);
}

void MainViewModel::RequestClose()
{
    // Three cases, in this order: the exit flow can start; a close is already in progress and is
    // merely hurried; or a save is what stands in the way and is waited for. If something else
    // blocks the exit, such as a running study with no save held, the request has no effect.
    if (exitApplicationCmd_->CanExecute(QVariant())) {
        exitApplicationCmd_->Execute(QVariant());
        return;
    }
    if (exiting_ || waitingToClose_) {
        // The polling loops of the flow in progress pick this up at their next turn, about 20 ms
        // later, unless a dialog is open.
        closeAskedAgain_ = true;
        return;
    }
    if (SavesUnderway::Any())
        ApplicationErrorSink::RunDetached(CloseAfterSavesAsync());
}

QCoro::Task<> MainViewModel::CloseAfterSavesAsync()
{
    // Lives in the coroutine frame, so it can still be tested after a suspension during which this
    // object was deleted. No member may be touched before that test.
    const QPointer<MainViewModel> self(this);
    waitingToClose_ = true;
    // Makes WaitForSavesAsync offer at once instead of after the delay: the user has already asked
    // to close.
    closeAskedAgain_ = true;
    QCoro::Task<bool> waited = WaitForSavesAsync();
    const bool mayClose = co_await std::move(waited);
    if (!self)
        co_return;
    waitingToClose_ = false;
    if (!mayClose)
        co_return;
    // The user chose to close without the writes, so the window closes directly, without starting
    // the exit flow.
    if (SavesUnderway::LeftUnwritten()) {
        emit CloseRequested();
        co_return;
    }
    // Declined: the close goes on as the exit flow once the flow that saved has ended.
    while (!exitApplicationCmd_->CanExecute(QVariant()) && workspace_ && workspace_->IsLocked()) {
        // SaveTo releases its hold before it unlocks the workspace, so the end of the saves does
        // not yet mean the exit command can run. If the lock goes but a study is busy, the loop
        // ends and the close is given up.
        QCoro::Task<> pause = QCoro::sleepFor(std::chrono::milliseconds(20));
        co_await std::move(pause);
        if (!self)
            co_return;
    }
    if (exitApplicationCmd_->CanExecute(QVariant()))
        exitApplicationCmd_->Execute(QVariant());
}

QCoro::Task<> MainViewModel::ExecuteExitApplicationCmd()
{
    // Only a close asked while this exit runs brings the offer sooner.
    closeAskedAgain_ = false;
    // Lets RequestClose recognise a repeated close while this flow is suspended.
    exiting_ = true;
    // However the flow ends; this object may have gone meanwhile.
    struct Ended {
        QPointer<MainViewModel> Self;
        ~Ended()
        {
            if (Self)
                Self->exiting_ = false;
        }
    };
    // Its destructor runs at each co_return below and on an exception, so the individual exits
    // need not reset exiting_. The QPointer makes it skip the reset when the object is gone.
    const Ended ended{this};
    if (workspace_->IsDirty()) {
        QCoro::Task<MessageDialogResponse> asked = dialogs_->ShowYesNoCancelDialogAsync(UnsavedChangesTitle, ExitPrompt);
        const MessageDialogResponse answer = co_await std::move(asked);
        if (answer == MessageDialogResponse::Yes) {
            // The window closes only once the changes are safely in a file, or the user chose to
            // close without them while another program held the file up.
            const QPointer<MainViewModel> self(this);
            // Shared between this flow and RunExitSave, since either may end first: leaving the
            // write behind ends this one while the other is still suspended.
            const auto save = std::make_shared<ExitSave>();
            const auto start = std::chrono::steady_clock::now();
            ApplicationErrorSink::RunDetached(RunExitSave(self, save));
            // Polls instead of awaiting the save, so a stuck write cannot hold the exit. The offer
            // needs a save underway, which keeps it away while the save shows its own picker or
            // question, as the hold covers just the write.
            while (!save->Done) {
                // The save says what it does meanwhile; one that lasts (or a close asked again)
                // gets the offer at once.
                if (SavesUnderway::Any() && (closeAskedAgain_ || std::chrono::steady_clock::now() - start >= CloseOfferDelayNow())) {
                    // The time has been waited out here already. Without this, WaitForSavesAsync
                    // would count its own delay from zero, and with 3000 ms the offer would come
                    // after about 6 seconds instead of 3.
                    closeAskedAgain_ = true;
                    QCoro::Task<bool> waited = WaitForSavesAsync();
                    if (!co_await std::move(waited))
                        co_return;
                    if (SavesUnderway::LeftUnwritten()) {
                        emit CloseRequested();
                        co_return;
                    }
                    // The write has ended, but the save may still be updating the recent files, so
                    // Done is checked again.
                    continue;
                }
                QCoro::Task<> pause = QCoro::sleepFor(std::chrono::milliseconds(20));
                co_await std::move(pause);
                if (!self)
                    co_return;
            }
            // A cancelled picker, a declined question or a failed write keeps the window open with
            // the changes still in the workspace.
            if (!save->Saved)
                co_return;
        } else if (answer != MessageDialogResponse::No) {
            // Cancel, or an answer that is neither Yes nor No, leaves the window open.
            co_return;
        }
    }
    // A preset change waiting its turn, or a setting still being written, ends first: the
    // program would end with it unwritten, and nobody told.
    QCoro::Task<bool> waited = WaitForSavesAsync();
    // Reached with a clean workspace, a completed save or the answer No. It returns true at once
    // when no save is underway.
    if (!co_await std::move(waited))
        co_return;
    emit CloseRequested();
}

namespace {

std::atomic<std::chrono::milliseconds::rep>& CloseOfferDelaySet()
{
    // Created at first use and shared by the whole process. It holds a count of milliseconds,
    // where zero means that no test delay is set.
    static std::atomic<std::chrono::milliseconds::rep> delay{0};
    return delay;
}

// Keeps the file name and drops the folder: "/data/a.orbalt" and "/data/b.json" become “a.orbalt”,
// “b.json”.
QString QuotedFileNames(const QStringList& files)
{
    QStringList names;
    for (const QString& file : files)
        names.append(QStringLiteral("\u201C%1\u201D").arg(QFileInfo(file).fileName()));
    return names.join(QStringLiteral(", "));
}

}  // namespace

void MainViewModel::SetCloseOfferDelayForTesting(std::chrono::milliseconds delay)
{
    CloseOfferDelaySet() = delay.count();
}

std::chrono::milliseconds MainViewModel::CloseOfferDelayNow()
{
    const std::chrono::milliseconds set{CloseOfferDelaySet().load()};
    // A set delay of 50 gives 50 ms; zero or a negative count gives CloseOfferDelay, 3000 ms.
    return set.count() > 0 ? set : CloseOfferDelay;
}

QCoro::Task<> MainViewModel::RunExitSave(QPointer<MainViewModel> self, std::shared_ptr<ExitSave> save)
{
    // Static, with its own guarded pointer, so it can be started without tying it to the exit
    // flow. If the object is gone, Saved stays false.
    if (self) {
        QCoro::Task<bool> saving = self->SaveWorkspaceAsync(false);
        save->Saved = co_await std::move(saving);
    }
    // Set last, because the exit loop reads Saved as soon as it sees Done.
    save->Done = true;
}

QCoro::Task<bool> MainViewModel::WaitForSavesAsync()
{
    const std::chrono::milliseconds offerAfter = CloseOfferDelayNow();
    const auto start = std::chrono::steady_clock::now();
    const QPointer<MainViewModel> self(this);
    QStringList shown;
    bool offered = false;
    // The set of files may change while this waits; a save that starts meanwhile prolongs the
    // wait.
    while (SavesUnderway::Any()) {
        const QStringList files = SavesUnderway::Files();
        // The status text is sent again only when the list differs from the one last shown, not at
        // each poll.
        if (files != shown) {
            shown = files;
            // Short, the names first: the status bar is as narrow as the studies list.
            activity_->ActivityUnderway(QStringLiteral("Saving %1").arg(QuotedFileNames(files)));
        }
        if (!offered && (closeAskedAgain_ || std::chrono::steady_clock::now() - start >= offerAfter)) {
            // The request is used up by this offer. Since offered stays true, a further close
            // request during the same wait brings no second dialog.
            closeAskedAgain_ = false;
            // A write another program holds up (its lock, a slow network folder) may never end.
            offered = true;
            QStringList paths;
            for (const QString& file : files)
                paths.append(QDir::toNativeSeparators(file));
            QCoro::Task<MessageDialogResponse> asked = dialogs_->ShowYesNoDialogAsync(
                QStringLiteral("Still Saving"),
                QStringLiteral("These files are still being written:\n\n%1\n\nClose without waiting for them? What "
                               "they would hold is then not written.")
                    .arg(paths.join(QStringLiteral("\n"))));
            const MessageDialogResponse answer = co_await std::move(asked);
            if (!self)
                co_return false;
            // The saves may have finished while the dialog was open. Then a Yes has nothing left
            // to abandon, and the loop ends normally without marking files as unwritten.
            if (answer == MessageDialogResponse::Yes && SavesUnderway::Any()) {
                SavesUnderway::LeaveUnwritten();
                co_return true;
            }
            // Declined: the wait goes on without a time limit until the saves end.
            continue;
        }
        // Gives control back to the event loop between polls, which lets the pending writes and
        // the window make progress.
        QCoro::Task<> pause = QCoro::sleepFor(std::chrono::milliseconds(20));
        co_await std::move(pause);
        if (!self)
            co_return false;
    }
    co_return true;
}

QCoro::Task<> MainViewModel::ExecuteOpenDocumentationCmd()
{
    QString error;
    try {
        documentation_->OpenDocumentation();
    } catch (...) {
        error = ApplicationErrorSink::Describe(std::current_exception());
    }
    if (!error.isNull()) {
        QCoro::Task<> shown = ShowError(DocumentationError, error);
        co_await std::move(shown);
    }
}

void MainViewModel::Dispose()
{
    if (disposed_)
        return;
    // Set first, so that the conditions queried by the refresh below already answer false.
    disposed_ = true;
    if (workspace_) {
        // Cut off before the workspace is disposed, as in SetWorkspaceViewModel. The workspace
        // object itself lives on until this view model is destroyed, so WorkspaceViewModel()
        // returns a disposed object from here on.
        disconnect(workspace_.get(), nullptr, this, nullptr);
        workspace_->Dispose();
    }
    RefreshWorkspaceCommands();
    try {
        // An exception must not leave this call: Dispose also runs in the destructor, where an
        // escaping one would terminate the program.
        Compute::Close();
    } catch (...) {
        // Closing the library at the end of the run has nothing left to protect.
    }
}

}  // namespace orbalt
