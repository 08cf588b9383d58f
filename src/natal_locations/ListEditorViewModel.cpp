#include "natal_locations/ListEditorViewModel.h"

#include <exception>
#include <utility>

#include <QPointer>

#include "services/Mvvm/BusyWait.h"
#include "services/Mvvm/CommandParameter.h"

namespace orbalt {

ListEditorViewModel::ListEditorViewModel(QObject* ownerWindow, std::shared_ptr<IShowMessageDialogService> dialogs,
                                         const QMetaObject& rowType, Texts texts, QObject* parent)
    : ObservableObject(parent), owner_(ownerWindow), dialogs_(std::move(dialogs)), rowType_(rowType),
      texts_(std::move(texts))
{
    addItemCmd_ = new RelayCommand([this] { ExecuteAddItemCmd(); }, [this] { return !isSaving_; }, this);
    deleteItemCmd_ = new AsyncRelayCommand(
        [this](const QVariant& selection) { return ExecuteDeleteItemCmd(selection); },
        [this](const QVariant& selection) {
            bool isList = false;
            return !isSaving_ && !RowsIn(selection, isList).empty();
        },
        this);
    saveItemsCmd_ = new AsyncRelayCommand([this] { return ExecuteSaveItemsCmd(); }, [this] { return isDirty_; }, this);
    closeWindowCmd_ = new AsyncRelayCommand([this] { return ExecuteCloseWindowCmd(); }, this);

    connect(this, &ListEditorViewModel::IsDirtyChanged, saveItemsCmd_, &ICommand::NotifyCanExecuteChanged);
    connect(this, &ListEditorViewModel::IsSavingChanged, addItemCmd_, &ICommand::NotifyCanExecuteChanged);
    connect(this, &ListEditorViewModel::IsSavingChanged, deleteItemCmd_, &ICommand::NotifyCanExecuteChanged);
}

void ListEditorViewModel::SetIsDirty(bool isDirty)
{
    SetProperty(isDirty_, isDirty, &ListEditorViewModel::IsDirtyChanged, "IsDirty");
}

void ListEditorViewModel::SetIsSaving(bool isSaving)
{
    SetProperty(isSaving_, isSaving, &ListEditorViewModel::IsSavingChanged, "IsSaving");
}

QCoro::Task<bool> ListEditorViewModel::WhileSaving()
{
    QCoro::Task<bool> waited = BusyWait::WhileBusy(this, [this] { return isSaving_; });
    const bool present = co_await std::move(waited);
    co_return present;
}

std::vector<QObject*> ListEditorViewModel::RowsIn(const QVariant& selection, bool& isList) const
{
    const auto objects = CommandParameter::ObjectsAs<QObject>(selection);
    isList = objects.has_value();
    std::vector<QObject*> rows;
    if (objects)
        for (QObject* object : *objects)
            if (object != nullptr && object->metaObject()->inherits(&rowType_))
                rows.push_back(object);
    return rows;
}

void ListEditorViewModel::ExecuteAddItemCmd()
{
    AddRow();
    UpdateIsDirty();
}

QCoro::Task<> ListEditorViewModel::ExecuteDeleteItemCmd(QVariant selection)
{
    bool isList = false;
    // A copy of its own: the grid's selection may change while the question is open.
    const std::vector<QObject*> removed = RowsIn(selection, isList);
    if (!isList)
        co_return;
    const QString question = removed.size() > 1 ? texts_.DeleteMany : texts_.DeleteOne;
    QPointer<ListEditorViewModel> self(this);
    const auto answer = co_await dialogs_->ShowYesNoDialogAsync(QStringLiteral("Confirmation Request"), question, owner_);
    // The question is over the editor, so only another caller can have begun a save meanwhile;
    // the rows are not changed under it.
    if (!self || answer != MessageDialogResponse::Yes || isSaving_)
        co_return;
    RemoveRows(removed);
    UpdateIsDirty();
}

QCoro::Task<bool> ListEditorViewModel::SaveAsync()
{
    // The window, and this view model with it, may be gone when a write ends: closed meanwhile,
    // or with the program. The file is written all the same; only this object is left alone.
    QPointer<ListEditorViewModel> self(this);
    if (const int unnamed = UnnamedCount(); unnamed > 0) {
        const QString message = unnamed == 1 ? texts_.UnnamedOne : texts_.UnnamedMany.arg(unnamed);
        const auto answer = co_await dialogs_->ShowYesNoDialogAsync(texts_.UnnamedTitle, message, owner_);
        if (!self || answer != MessageDialogResponse::Yes)
            co_return false;
    }
    QString failure;
    SetIsSaving(true);
    try {
        const QString notice = co_await StoreNamedRowsAsync();
        if (!self)
            co_return true;
        if (!notice.isEmpty()) {
            // The list now holds what another program wrote too: the rows show it, so that a
            // later save keeps it. They were read-only meanwhile: no edit is dropped.
            ShowSharedList();
        } else {
            MarkRowsSaved();
        }
        SetIsDirty(false);
        SetIsSaving(false);
        if (!notice.isEmpty())
            co_await dialogs_->ShowInfoDialogAsync(QStringLiteral("Changes From Another Program"), notice, owner_);
        co_return true;
    } catch (const std::exception& error) {
        failure = QString::fromUtf8(error.what());
    }
    if (!self)
        co_return false;
    SetIsSaving(false);
    const QString message = texts_.SaveFailure + QStringLiteral("\r\n\r\n") + failure;
    co_await dialogs_->ShowErrorDialogAsync(QStringLiteral("Error Message"), message, owner_);
    co_return false;
}

QCoro::Task<> ListEditorViewModel::ExecuteSaveItemsCmd()
{
    co_await SaveAsync();
}

QCoro::Task<> ListEditorViewModel::ExecuteCloseWindowCmd()
{
    QPointer<ListEditorViewModel> self(this);
    // A save still writing ends first: what it writes is what the user saved, and the question
    // below is only for changes it does not hold. An import or an export ends first too, so that
    // its rows are asked about and its failure is shown over the editor.
    QCoro::Task<bool> waited =
        BusyWait::WhileBusy(this, [this] { return saveItemsCmd_->IsRunning() || FileWorkRunning(); });
    if (!co_await std::move(waited))
        co_return;
    if (isDirty_) {
        const auto answer = co_await dialogs_->ShowYesNoDialogAsync(
            QStringLiteral("Unsaved Changes"), QStringLiteral("Would you like to save your changes?"), owner_);
        if (!self)
            co_return;
        if (answer == MessageDialogResponse::Yes) {
            // A save that did not happen keeps the editor open, so that nothing is lost unseen.
            const bool saved = co_await SaveAsync();
            if (!self || !saved)
                co_return;
        }
    }
    emit CloseRequested();
}

}  // namespace orbalt
