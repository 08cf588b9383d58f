#pragma once

// How to use
// ----------
// The main window's view model, one for the whole run (a singleton of the composition root).
// It holds the open workspace and replaces it on New and Open, saves it with the prompts,
// pickers, status texts and error dialogs of the workspace flows, keeps the recent-files list
// current, switches the theme, opens the tool windows and the documentation, and runs the exit
// flow that decides whether the main window may close.
//
// The main window binds:
//   - its menus and toolbar to the commands below (OpenRecentFileCmd takes the file path as a
//     QString parameter), the recent-files menu to RecentFilesManager().RecentFilePaths(), the
//     status bar to ActivityReportingService(), the theme switch to IsDarkTheme;
//   - the studies list and the study area to WorkspaceViewModel() (rebind on
//     WorkspaceViewModelChanged: the old workspace is disposed and deleted);
//   - closing: a close request by the user is refused and RequestClose runs instead (the exit
//     flow, ExitApplicationCmd, when it can execute); the window closes itself on CloseRequested, which is raised only
//     after a completed save or the user's "No", and once no save is underway that nobody
//     else waits for (SavesUnderway: a preset change waiting its turn, the theme's write). The
//     status bar says meanwhile which files it waits for; after CloseOfferDelay the user is
//     offered to close without them, naming them (with nobody to ask, the answer is No).
// IsDarkThemeChanged is where the composition root applies the theme to the application.

#include <chrono>
#include <memory>

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QString>

#include "services/Activity/IActivityReportingService.h"
#include "services/Dialogs/IDocumentHandlerService.h"
#include "services/Dialogs/IShowMessageDialogService.h"
#include "services/Dialogs/IShowWindowService.h"
#include "services/Mvvm/ObservableObject.h"
#include "services/RecentFiles/IRecentFilesManager.h"
#include "services/Theme/IThemeSettingsService.h"
#include "workspace/IWorkspaceRepository.h"
#include "workspace/WorkspaceViewModel.h"

namespace orbalt {

class AsyncRelayCommand;
class RelayCommand;

class MainViewModel final : public ObservableObject {
    Q_OBJECT
    Q_PROPERTY(bool IsDarkTheme READ IsDarkTheme WRITE SetIsDarkTheme NOTIFY IsDarkThemeChanged)
    Q_PROPERTY(bool ShowWindowMenu READ ShowWindowMenu CONSTANT)

public:
    // Sets the ephemeris data path ("Ephemerides" beside the executable), loads the recent-files
    // list and opens a new workspace. Every service is required.
    MainViewModel(std::shared_ptr<IShowMessageDialogService> messageDialogService,
                  std::shared_ptr<IShowWindowService> showWindowService,
                  std::shared_ptr<IWorkspaceRepository> workspaceRepository,
                  std::shared_ptr<IRecentFilesManager> recentFilesManager,
                  std::shared_ptr<IDocumentHandlerService> documentHandlerService,
                  std::shared_ptr<IActivityReportingService> activityReportingService,
                  std::shared_ptr<IThemeSettingsService> themeSettingsService, QObject* parent = nullptr);
    ~MainViewModel() override;

    // The theme read at start-up: "Dark" (exactly) selects the dark theme.
    void SetInitialTheme(const QString& themeName);
    bool IsDarkTheme() const { return themeName_ == DarkTheme(); }
    // Applies and stores the theme when it changes ("Dark" or "Light").
    void SetIsDarkTheme(bool isDark);
    const QString& ThemeName() const { return themeName_; }

    orbalt::WorkspaceViewModel* WorkspaceViewModel() const { return workspace_.get(); }
    // Takes the workspace; the one it replaces is disposed and deleted.
    void SetWorkspaceViewModel(std::unique_ptr<orbalt::WorkspaceViewModel> workspace);

    static bool ShowWindowMenu() { return true; }
    IRecentFilesManager& RecentFilesManager() const { return *recentFiles_; }
    IActivityReportingService& ActivityReportingService() const { return *activity_; }

    // A study of the workspace runs or compiles its filter.
    bool IsAnyStudyBusy() const;

    // Asks whether to save the unsaved changes first: true when the caller may go on (saved, or
    // the user declined), false when it stops (Cancel, a cancelled picker, a failed save).
    QCoro::Task<bool> PromptToSaveChanges(QString message);
    // PromptToSaveChanges when the workspace has unsaved changes; else true at once.
    QCoro::Task<bool> MayReplaceWorkspace(QString message);

    // The commands' bodies.
    QCoro::Task<> ExecuteNewWorkspaceCmd();
    QCoro::Task<> ExecuteOpenWorkspaceCmd();
    QCoro::Task<> ExecuteOpenRecentFileCmd(QString path);
    QCoro::Task<> ExecuteSaveWorkspaceCmd();
    QCoro::Task<> ExecuteSaveWorkspaceAsCmd();
    QCoro::Task<> ExecuteExitApplicationCmd();
    QCoro::Task<> ExecuteOpenDocumentationCmd();
    // The save of the save commands and of the exit flow: true when the workspace was saved.
    QCoro::Task<bool> SaveWorkspaceAsync(bool saveAs);

    AsyncRelayCommand* NewWorkspaceCmd() const { return newWorkspaceCmd_; }
    AsyncRelayCommand* OpenWorkspaceCmd() const { return openWorkspaceCmd_; }
    AsyncRelayCommand* OpenRecentFileCmd() const { return openRecentFileCmd_; }
    AsyncRelayCommand* SaveWorkspaceCmd() const { return saveWorkspaceCmd_; }
    AsyncRelayCommand* SaveWorkspaceAsCmd() const { return saveWorkspaceAsCmd_; }
    RelayCommand* OpenDateCalculatorCmd() const { return openDateCalculatorCmd_; }
    RelayCommand* OpenDefaultSettingsEditorCmd() const { return openDefaultSettingsEditorCmd_; }
    RelayCommand* OpenLocationsEditorCmd() const { return openLocationsEditorCmd_; }
    RelayCommand* OpenNatalRecordsEditorCmd() const { return openNatalRecordsEditorCmd_; }
    RelayCommand* OpenAboutDialogCmd() const { return openAboutDialogCmd_; }
    AsyncRelayCommand* ExitApplicationCmd() const { return exitApplicationCmd_; }
    AsyncRelayCommand* OpenDocumentationCmd() const { return openDocumentationCmd_; }
    RelayCommand* ToggleThemeCmd() const { return toggleThemeCmd_; }

    // Disposes the workspace, disables the commands and closes the ephemeris library; once.
    void Dispose();

    static QString LightTheme() { return QStringLiteral("Light"); }
    static QString DarkTheme() { return QStringLiteral("Dark"); }

    // How long a close waits for the saves still held (SavesUnderway) before it offers to close
    // without them.
    static constexpr std::chrono::milliseconds CloseOfferDelay{3000};
    // Test seam: that time, for this run (zero: CloseOfferDelay again).
    static void SetCloseOfferDelayForTesting(std::chrono::milliseconds delay);

    // The user asks to close the window (its close box): the exit flow runs when it can. While
    // it runs already and waits for a save, or while a save runs that keeps it from running (a
    // workspace's write, the recent files after an open, held up by another program's lock), the
    // offer to close without that save comes now, not after CloseOfferDelay; declined, the exit
    // flow runs once the save has ended.
    void RequestClose();

signals:
    void IsDarkThemeChanged();
    void WorkspaceViewModelChanged();
    // The main window may close now.
    void CloseRequested();

private:
    void CreateCommands();
    // Waits until no save is held, saying which files in the status bar, and offers to close
    // without them once it has waited CloseOfferDelay. True when the window may close (the
    // saves ended, or the user chose to close without them); false when this object went.
    QCoro::Task<bool> WaitForSavesAsync();
    // CloseOfferDelay, or the test's.
    static std::chrono::milliseconds CloseOfferDelayNow();
    // The exit's save of the workspace, run beside the wait for the saves underway (the save
    // holds one while it writes), so that a save held up by another program's lock is named and
    // offered to close without. Its own task: the exit may end before it does.
    struct ExitSave {
        bool Done = false;
        bool Saved = false;
    };
    static QCoro::Task<> RunExitSave(QPointer<MainViewModel> self, std::shared_ptr<ExitSave> save);
    // A close asked while a save keeps the exit flow from running.
    QCoro::Task<> CloseAfterSavesAsync();
    bool CanExecuteWorkspaceCommand() const;
    void RefreshWorkspaceCommands();
    void Attach(orbalt::WorkspaceViewModel* workspace);
    QCoro::Task<std::optional<QString>> AskSavePath();
    // False when the file at path is the current file, another program wrote it since this
    // program read or wrote it, and the user chose not to save over it; when they chose to, the
    // file as they were told of it is the one the save may write over.
    QCoro::Task<bool> MayWriteOver(QString path);
    // Locks the workspace, saves it to path, unlocks it; the status and error texts of a save.
    // A save that found the file changed by another program while it ran wrote nothing: the
    // user is asked then too, and the save runs again or ends with the workspace unsaved.
    QCoro::Task<bool> SaveTo(QString path, bool saveAs, bool updateRecentFiles);
    // Opens the document at path in place of the workspace; fromRecentList tells a missing
    // file apart (it is dropped from the list).
    QCoro::Task<> OpenPath(QString path, bool fromRecentList);
    QCoro::Task<> UpdateRecentFiles(QString path, bool remove);
    QCoro::Task<> ShowError(QString lead, QString message);

    std::shared_ptr<IShowMessageDialogService> dialogs_;
    std::shared_ptr<IShowWindowService> windows_;
    std::shared_ptr<IWorkspaceRepository> repository_;
    std::shared_ptr<IRecentFilesManager> recentFiles_;
    std::shared_ptr<IDocumentHandlerService> documentation_;
    std::shared_ptr<IActivityReportingService> activity_;
    std::shared_ptr<IThemeSettingsService> themes_;

    QString themeName_ = LightTheme();
    std::unique_ptr<orbalt::WorkspaceViewModel> workspace_;
    bool disposed_ = false;
    // A close was asked while the exit flow, or a wait for the saves, ran already.
    bool closeAskedAgain_ = false;
    bool exiting_ = false;
    bool waitingToClose_ = false;

    AsyncRelayCommand* newWorkspaceCmd_ = nullptr;
    AsyncRelayCommand* openWorkspaceCmd_ = nullptr;
    AsyncRelayCommand* openRecentFileCmd_ = nullptr;
    AsyncRelayCommand* saveWorkspaceCmd_ = nullptr;
    AsyncRelayCommand* saveWorkspaceAsCmd_ = nullptr;
    RelayCommand* openDateCalculatorCmd_ = nullptr;
    RelayCommand* openDefaultSettingsEditorCmd_ = nullptr;
    RelayCommand* openLocationsEditorCmd_ = nullptr;
    RelayCommand* openNatalRecordsEditorCmd_ = nullptr;
    RelayCommand* openAboutDialogCmd_ = nullptr;
    AsyncRelayCommand* exitApplicationCmd_ = nullptr;
    AsyncRelayCommand* openDocumentationCmd_ = nullptr;
    RelayCommand* toggleThemeCmd_ = nullptr;
};

}  // namespace orbalt
