#include "workspace/DefaultSettingsEditorViewModel.h"

#include <utility>

#include "base/Errors.h"
#include "services/Mvvm/ApplicationErrorSink.h"
#include "services/Mvvm/AsyncRelayCommand.h"
#include "services/Mvvm/BusyWait.h"
#include "workspace/MainViewModel.h"
#include "workspace/WorkspaceViewModel.h"

namespace orbalt {

namespace {

template <typename T>
std::shared_ptr<T> Required(std::shared_ptr<T> service, const char* name)
{
    if (!service)
        throw ArgumentNullError(std::string("Value cannot be null. (Parameter '") + name + "')", name);
    return service;
}

}  // namespace

DefaultSettingsEditorViewModel::DefaultSettingsEditorViewModel(
    QObject* owner, std::shared_ptr<IDefaultSettingsService> defaultSettingsService, MainViewModel& mainViewModel,
    std::shared_ptr<IShowMessageDialogService> messageDialogService,
    std::shared_ptr<ILocationsDataService> locationsDataService,
    std::shared_ptr<INatalRecordsDataService> natalRecordsDataService, QObject* parent)
    : ObservableObject(parent), owner_(owner),
      defaultSettingsService_(Required(std::move(defaultSettingsService), "defaultSettingsService")),
      dialogs_(Required(std::move(messageDialogService), "messageDialogService")),
      locations_(Required(std::move(locationsDataService), "locationsDataService")),
      natalRecords_(Required(std::move(natalRecordsDataService), "natalRecordsDataService")),
      workspace_(mainViewModel.WorkspaceViewModel())
{
    if (!workspace_)
        throw InvalidOperationError("There is no open workspace whose defaults could be edited.");
    applicationSettings_ = new DefaultSettingsViewModel(defaultSettingsService_->GetSettings(), locations_->Locations(),
                                                        natalRecords_->NatalRecords(), this);
    workspaceSettings_ = new DefaultSettingsViewModel(workspace_->DefaultSettingsModel(), locations_->Locations(),
                                                      natalRecords_->NatalRecords(), this);
    saveCommand_ = new AsyncRelayCommand([this] { return ExecuteSaveCommand(); },
                                         [this] { return CanExecuteSaveCommand(); }, this);
    closeCommand_ = new AsyncRelayCommand([this] { return ExecuteCloseCommand(); }, this);
    for (DefaultSettingsViewModel* block : {applicationSettings_, workspaceSettings_})
        connect(block, &DefaultSettingsViewModel::IsDirtyChanged, saveCommand_, &ICommand::NotifyCanExecuteChanged);
}

bool DefaultSettingsEditorViewModel::CanExecuteSaveCommand() const
{
    return applicationSettings_->IsDirty() || workspaceSettings_->IsDirty();
}

QCoro::Task<bool> DefaultSettingsEditorViewModel::SaveAsync()
{
    // The editor may be gone when the write ends (its window closed meanwhile, or with the
    // program): the defaults are written all the same, and this object is left alone.
    QPointer<DefaultSettingsEditorViewModel> self(this);
    if (applicationSettings_->IsDirty()) {
        applicationSettings_->SaveChanges();
        QString error;
        QString notice;
        try {
            QCoro::Task<QString> written = defaultSettingsService_->SaveAsync();
            notice = co_await std::move(written);
        } catch (...) {
            error = ApplicationErrorSink::Describe(std::current_exception());
        }
        if (!self)
            co_return error.isNull();
        if (!error.isNull()) {
            // The file keeps the old values (and so does memory, the service sees to it); the
            // edits stay in the block, ready for another try.
            applicationSettings_->SetIsDirty(true);
            QCoro::Task<> shown = dialogs_->ShowErrorDialogAsync(
                QStringLiteral("Error Message"),
                QStringLiteral("The following error occurred while saving the default settings:\r\n") + error,
                owner_.data());
            co_await std::move(shown);
            co_return false;
        }
        if (!notice.isEmpty()) {
            // The defaults now hold settings another copy of the program saved: the block shows
            // them, so that a later save keeps them.
            applicationSettings_->ShowSource();
            QCoro::Task<> shown = dialogs_->ShowInfoDialogAsync(QStringLiteral("Changes From Another Program"), notice,
                                                                owner_.data());
            co_await std::move(shown);
            if (!self)
                co_return true;
        }
    }
    if (workspaceSettings_->IsDirty()) {
        workspaceSettings_->SaveChanges();
        // The workspace's defaults are saved with the workspace.
        if (workspace_)
            workspace_->SetIsDirty(true);
    }
    saveCommand_->NotifyCanExecuteChanged();
    co_return true;
}

QCoro::Task<> DefaultSettingsEditorViewModel::ExecuteSaveCommand()
{
    QCoro::Task<bool> saving = SaveAsync();
    co_await std::move(saving);
}

QCoro::Task<> DefaultSettingsEditorViewModel::ExecuteCloseCommand()
{
    QPointer<DefaultSettingsEditorViewModel> self(this);
    // A save still writing ends first: a failure it meets is then shown over this window, and
    // the question below is only for edits it does not hold.
    QCoro::Task<bool> waited = BusyWait::WhileBusy(this, [this] { return saveCommand_->IsRunning(); });
    if (!co_await std::move(waited))
        co_return;
    if (applicationSettings_->IsDirty() || workspaceSettings_->IsDirty()) {
        QCoro::Task<MessageDialogResponse> asked = dialogs_->ShowYesNoCancelDialogAsync(
            QStringLiteral("Unsaved Changes"), QStringLiteral("Would you like to save your changes before closing?"),
            owner_.data());
        const MessageDialogResponse answer = co_await std::move(asked);
        if (!self)
            co_return;
        if (answer == MessageDialogResponse::Yes) {
            QCoro::Task<bool> saving = SaveAsync();
            const bool saved = co_await std::move(saving);
            if (!self || !saved)
                co_return;
        } else if (answer != MessageDialogResponse::No) {
            co_return;
        }
    }
    emit CloseRequested();
}

}  // namespace orbalt
