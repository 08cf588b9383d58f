#pragma once

#include <memory>

#include <QCoro/QCoroTask>
#include <QObject>
#include <QVariant>

#include "natal_locations/EditorRows.h"
#include "natal_locations/ILocationsDataService.h"
#include "natal_locations/ObservableLocation.h"
#include "services/Dialogs/IShowMessageDialogService.h"
#include "services/Mvvm/AsyncRelayCommand.h"
#include "services/Mvvm/ObservableObject.h"
#include "services/Mvvm/RelayCommand.h"
#include "time_zone_lookup/ITimeZoneLookup.h"

namespace orbalt {

// The locations editor: a copy of the shared location list as editable rows, with add,
// delete and a save that writes the rows back to the shared list and its file. IsDirty tells
// of changes not yet saved; closing asks about them.
//
// Unlike a save that drops them unseen, rows without a name are left out only after the user
// agreed; a save that fails (or is declined) keeps the editor open with its rows.
class LocationsEditorViewModel final : public ObservableObject {
    Q_OBJECT
    Q_PROPERTY(orbalt::ObservableLocation* SelectedLocation READ SelectedLocation WRITE SetSelectedLocation NOTIFY
                   SelectedLocationChanged)
    Q_PROPERTY(bool IsDirty READ IsDirty NOTIFY IsDirtyChanged)
    Q_PROPERTY(orbalt::ICommand* AddItemCmd READ AddItemCmd CONSTANT)
    Q_PROPERTY(orbalt::ICommand* DeleteItemCmd READ DeleteItemCmd CONSTANT)
    Q_PROPERTY(orbalt::ICommand* SaveItemsCmd READ SaveItemsCmd CONSTANT)
    Q_PROPERTY(orbalt::ICommand* CloseWindowCmd READ CloseWindowCmd CONSTANT)

public:
    // ownerWindow: the editor window, owner of its dialogs.
    LocationsEditorViewModel(QObject* ownerWindow, std::shared_ptr<ILocationsDataService> locations,
                             std::shared_ptr<IShowMessageDialogService> dialogs,
                             std::shared_ptr<const ITimeZoneLookup> lookup, QObject* parent = nullptr);

    ObservableCollection<std::shared_ptr<ObservableLocation>>& Locations() { return rows_.Rows(); }

    ObservableLocation* SelectedLocation() const { return selected_; }
    void SetSelectedLocation(ObservableLocation* row);
    bool IsDirty() const { return isDirty_; }

    RelayCommand* AddItemCmd() const { return addItemCmd_; }
    // Parameter: the rows selected in the grid (CommandParameter::FromObjects).
    AsyncRelayCommand* DeleteItemCmd() const { return deleteItemCmd_; }
    AsyncRelayCommand* SaveItemsCmd() const { return saveItemsCmd_; }
    AsyncRelayCommand* CloseWindowCmd() const { return closeWindowCmd_; }

signals:
    void SelectedLocationChanged();
    void IsDirtyChanged();
    // The editor window closes itself.
    void CloseRequested();
    // Rows were added: the grid goes to the last row.
    void ItemAdded();

private:
    void SetIsDirty(bool isDirty);
    void ExecuteAddItemCmd();
    QCoro::Task<> ExecuteDeleteItemCmd(QVariant selection);
    QCoro::Task<> ExecuteSaveItemsCmd();
    QCoro::Task<> ExecuteCloseWindowCmd();
    // True when the locations were stored.
    QCoro::Task<bool> SaveAsync();

    QObject* owner_;
    std::shared_ptr<ILocationsDataService> locations_;
    std::shared_ptr<IShowMessageDialogService> dialogs_;
    std::shared_ptr<const ITimeZoneLookup> lookup_;
    EditorRows<ObservableLocation> rows_;
    ObservableLocation* selected_ = nullptr;
    bool isDirty_ = false;
    RelayCommand* addItemCmd_;
    AsyncRelayCommand* deleteItemCmd_;
    AsyncRelayCommand* saveItemsCmd_;
    AsyncRelayCommand* closeWindowCmd_;
};

}  // namespace orbalt
