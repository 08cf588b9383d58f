#pragma once

// How to use
// ----------
// The modal "Default Settings Editor": the application defaults (kept in "DefaultSettings.json")
// beside the open workspace's defaults, each edited through its own working copy. The window
// service makes a new one, and the window around it, each time the editor opens:
//
//     auto* editor = new DefaultSettingsEditorViewModel(window, defaultSettingsService, mainViewModel,
//                                                       dialogs, locations, natalRecords);
//     connect(editor, &DefaultSettingsEditorViewModel::CloseRequested, window, &QWidget::close);
//
// The window binds its two blocks ("Application Defaults", "Workspace Defaults") to
// ApplicationSettings() and WorkspaceSettings(), and its "Save" and "Close" buttons to
// SaveCommand and CloseCommand; it closes itself on CloseRequested (and routes its own close box
// through CloseCommand, so unsaved edits are asked about).
//
// Save writes the application defaults to their file at once; the workspace defaults reach a
// file when the workspace is saved (the workspace becomes dirty). A failed write is shown and
// leaves the application block dirty, its edits kept, and the editor open. Close waits for a
// save that is still writing.

#include <memory>

#include <QCoro/QCoroTask>
#include <QPointer>

#include "natal_locations/ILocationsDataService.h"
#include "natal_locations/INatalRecordsDataService.h"
#include "services/Dialogs/IShowMessageDialogService.h"
#include "services/Mvvm/ObservableObject.h"
#include "workspace/DefaultSettingsViewModel.h"
#include "viewmodels/Services/IDefaultSettingsService.h"

namespace orbalt {

class AsyncRelayCommand;
class MainViewModel;
class WorkspaceViewModel;

class DefaultSettingsEditorViewModel final : public ObservableObject {
    Q_OBJECT

public:
    // owner: the window the editor's questions are shown over.
    DefaultSettingsEditorViewModel(QObject* owner, std::shared_ptr<IDefaultSettingsService> defaultSettingsService,
                                   MainViewModel& mainViewModel,
                                   std::shared_ptr<IShowMessageDialogService> messageDialogService,
                                   std::shared_ptr<ILocationsDataService> locationsDataService,
                                   std::shared_ptr<INatalRecordsDataService> natalRecordsDataService,
                                   QObject* parent = nullptr);

    DefaultSettingsViewModel* ApplicationSettings() const { return applicationSettings_; }
    DefaultSettingsViewModel* WorkspaceSettings() const { return workspaceSettings_; }

    AsyncRelayCommand* SaveCommand() const { return saveCommand_; }
    AsyncRelayCommand* CloseCommand() const { return closeCommand_; }

    bool CanExecuteSaveCommand() const;
    // Save: true when every dirty block was saved.
    QCoro::Task<bool> SaveAsync();
    QCoro::Task<> ExecuteCloseCommand();

signals:
    void CloseRequested();

private:
    QCoro::Task<> ExecuteSaveCommand();

    QPointer<QObject> owner_;
    std::shared_ptr<IDefaultSettingsService> defaultSettingsService_;
    std::shared_ptr<IShowMessageDialogService> dialogs_;
    std::shared_ptr<ILocationsDataService> locations_;
    std::shared_ptr<INatalRecordsDataService> natalRecords_;
    QPointer<WorkspaceViewModel> workspace_;
    DefaultSettingsViewModel* applicationSettings_ = nullptr;
    DefaultSettingsViewModel* workspaceSettings_ = nullptr;
    AsyncRelayCommand* saveCommand_ = nullptr;
    AsyncRelayCommand* closeCommand_ = nullptr;
};

}  // namespace orbalt
