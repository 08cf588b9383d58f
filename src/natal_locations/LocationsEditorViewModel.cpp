#include "natal_locations/LocationsEditorViewModel.h"

#include "services/Mvvm/CommandParameter.h"

namespace orbalt {

LocationsEditorViewModel::LocationsEditorViewModel(QObject* ownerWindow, std::shared_ptr<ILocationsDataService> locations,
                                                   std::shared_ptr<IShowMessageDialogService> dialogs,
                                                   std::shared_ptr<const ITimeZoneLookup> lookup, QObject* parent)
    : ObservableObject(parent), owner_(ownerWindow), locations_(std::move(locations)), dialogs_(std::move(dialogs)),
      lookup_(std::move(lookup)), rows_(this, [this] { SetIsDirty(true); }, [this] { emit ItemAdded(); })
{
    std::vector<std::shared_ptr<ObservableLocation>> rows;
    for (const auto& location : locations_->Locations())
        rows.push_back(std::make_shared<ObservableLocation>(location, lookup_));
    rows_.Fill(std::move(rows));

    addItemCmd_ = new RelayCommand([this] { ExecuteAddItemCmd(); }, this);
    deleteItemCmd_ = new AsyncRelayCommand(
        [this](const QVariant& selection) { return ExecuteDeleteItemCmd(selection); },
        [](const QVariant& selection) {
            const auto rows = CommandParameter::ObjectsAs<ObservableLocation>(selection);
            return rows && !rows->isEmpty();
        },
        this);
    saveItemsCmd_ = new AsyncRelayCommand([this] { return ExecuteSaveItemsCmd(); }, [this] { return isDirty_; }, this);
    closeWindowCmd_ = new AsyncRelayCommand([this] { return ExecuteCloseWindowCmd(); }, this);

    connect(this, &LocationsEditorViewModel::IsDirtyChanged, saveItemsCmd_, &ICommand::NotifyCanExecuteChanged);
    connect(this, &LocationsEditorViewModel::SelectedLocationChanged, deleteItemCmd_,
            &ICommand::NotifyCanExecuteChanged);
}

void LocationsEditorViewModel::SetSelectedLocation(ObservableLocation* row)
{
    SetProperty(selected_, row, &LocationsEditorViewModel::SelectedLocationChanged, "SelectedLocation");
}

void LocationsEditorViewModel::SetIsDirty(bool isDirty)
{
    SetProperty(isDirty_, isDirty, &LocationsEditorViewModel::IsDirtyChanged, "IsDirty");
}

void LocationsEditorViewModel::ExecuteAddItemCmd()
{
    auto row = std::make_shared<ObservableLocation>(lookup_);
    rows_.Append({row});
    SetSelectedLocation(row.get());
    SetIsDirty(true);
}

QCoro::Task<> LocationsEditorViewModel::ExecuteDeleteItemCmd(QVariant selection)
{
    const auto chosen = CommandParameter::ObjectsAs<ObservableLocation>(selection);
    if (!chosen)
        co_return;
    // A copy of its own: the grid's selection may change while the question is open.
    const std::vector<ObservableLocation*> removed(chosen->begin(), chosen->end());
    const QString question = removed.size() > 1 ? QStringLiteral("Delete the selected locations?")
                                                : QStringLiteral("Delete the selected location?");
    const auto answer = co_await dialogs_->ShowYesNoDialogAsync(QStringLiteral("Confirmation Request"), question, owner_);
    if (answer != MessageDialogResponse::Yes)
        co_return;
    SetSelectedLocation(rows_.Remove(removed, selected_));
    SetIsDirty(true);
}

QCoro::Task<bool> LocationsEditorViewModel::SaveAsync()
{
    if (const int unnamed = rows_.UnnamedCount(); unnamed > 0) {
        const QString message =
            unnamed == 1 ? QStringLiteral("1 location has no name and will not be saved. Save the other locations?")
                         : QStringLiteral("%1 locations have no name and will not be saved. Save the other locations?")
                               .arg(unnamed);
        const auto answer =
            co_await dialogs_->ShowYesNoDialogAsync(QStringLiteral("Locations Without Names"), message, owner_);
        if (answer != MessageDialogResponse::Yes)
            co_return false;
    }
    QString failure;
    try {
        std::vector<Location> locations =
            rows_.NamedRecords<Location>([](const ObservableLocation& row) { return row.ToLocation(); });
        EditorRows<ObservableLocation>::SortByName(locations);
        locations_->Assign(std::move(locations));
        co_await locations_->SaveAsync();
        SetIsDirty(false);
        co_return true;
    } catch (const std::exception& error) {
        failure = QString::fromUtf8(error.what());
    }
    const QString message =
        QStringLiteral("The following error occurred while saving the location data:\r\n\r\n") + failure;
    co_await dialogs_->ShowErrorDialogAsync(QStringLiteral("Error Message"), message, owner_);
    co_return false;
}

QCoro::Task<> LocationsEditorViewModel::ExecuteSaveItemsCmd()
{
    co_await SaveAsync();
}

QCoro::Task<> LocationsEditorViewModel::ExecuteCloseWindowCmd()
{
    if (isDirty_) {
        const auto answer = co_await dialogs_->ShowYesNoDialogAsync(
            QStringLiteral("Unsaved Changes"), QStringLiteral("Would you like to save your changes?"), owner_);
        if (answer == MessageDialogResponse::Yes) {
            // A save that did not happen keeps the editor open, so that nothing is lost unseen.
            const bool saved = co_await SaveAsync();
            if (!saved)
                co_return;
        }
    }
    emit CloseRequested();
}

}  // namespace orbalt
