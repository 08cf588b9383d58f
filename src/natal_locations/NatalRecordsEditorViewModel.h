#pragma once

#include <memory>

#include <QCoro/QCoroTask>
#include <QObject>
#include <QVariant>

#include "natal_locations/EditorRows.h"
#include "natal_locations/INatalRecordsDataService.h"
#include "natal_locations/INatalRecordsExchangeService.h"
#include "natal_locations/ObservableNatalRecord.h"
#include "services/Dialogs/IShowMessageDialogService.h"
#include "services/Dialogs/IShowWindowServiceBase.h"
#include "services/Mvvm/AsyncRelayCommand.h"
#include "services/Mvvm/ObservableObject.h"
#include "services/Mvvm/RelayCommand.h"
#include "time_zone_lookup/ITimeZoneLookup.h"

namespace orbalt {

// The natal records editor: a copy of the shared natal-record list as editable rows, with
// add, delete, CSV import and export, and a save that writes the rows back to the shared list
// and its file. IsDirty tells of changes not yet saved; closing asks about them.
//
// Unlike a save that drops them unseen, rows without a name are left out only after the user
// agreed; a save that fails (or is declined) keeps the editor open with its rows.
class NatalRecordsEditorViewModel final : public ObservableObject {
    Q_OBJECT
    Q_PROPERTY(orbalt::ObservableNatalRecord* SelectedNatalRecord READ SelectedNatalRecord WRITE
                   SetSelectedNatalRecord NOTIFY SelectedNatalRecordChanged)
    Q_PROPERTY(bool IsDirty READ IsDirty NOTIFY IsDirtyChanged)
    Q_PROPERTY(orbalt::ICommand* AddItemCmd READ AddItemCmd CONSTANT)
    Q_PROPERTY(orbalt::ICommand* DeleteItemCmd READ DeleteItemCmd CONSTANT)
    Q_PROPERTY(orbalt::ICommand* ImportNatalRecordsCmd READ ImportNatalRecordsCmd CONSTANT)
    Q_PROPERTY(orbalt::ICommand* ExportNatalRecordsCmd READ ExportNatalRecordsCmd CONSTANT)
    Q_PROPERTY(orbalt::ICommand* SaveItemsCmd READ SaveItemsCmd CONSTANT)
    Q_PROPERTY(orbalt::ICommand* CloseWindowCmd READ CloseWindowCmd CONSTANT)

public:
    // ownerWindow: the editor window, owner of its dialogs. The pickers choose the CSV files.
    NatalRecordsEditorViewModel(QObject* ownerWindow, std::shared_ptr<INatalRecordsDataService> natalRecords,
                                std::shared_ptr<IShowMessageDialogService> dialogs,
                                std::shared_ptr<INatalRecordsExchangeService> exchange,
                                std::shared_ptr<IShowWindowServiceBase> filePickers,
                                std::shared_ptr<const ITimeZoneLookup> lookup, QObject* parent = nullptr);

    ObservableCollection<std::shared_ptr<ObservableNatalRecord>>& NatalRecords() { return rows_.Rows(); }

    ObservableNatalRecord* SelectedNatalRecord() const { return selected_; }
    void SetSelectedNatalRecord(ObservableNatalRecord* row);
    bool IsDirty() const { return isDirty_; }

    RelayCommand* AddItemCmd() const { return addItemCmd_; }
    // Parameter: the rows selected in the grid (CommandParameter::FromObjects).
    AsyncRelayCommand* DeleteItemCmd() const { return deleteItemCmd_; }
    AsyncRelayCommand* ImportNatalRecordsCmd() const { return importCmd_; }
    AsyncRelayCommand* ExportNatalRecordsCmd() const { return exportCmd_; }
    AsyncRelayCommand* SaveItemsCmd() const { return saveItemsCmd_; }
    AsyncRelayCommand* CloseWindowCmd() const { return closeWindowCmd_; }

signals:
    void SelectedNatalRecordChanged();
    void IsDirtyChanged();
    // The editor window closes itself.
    void CloseRequested();
    // Rows were added: the grid goes to the last row.
    void ItemAdded();

private:
    void SetIsDirty(bool isDirty);
    void ExecuteAddItemCmd();
    QCoro::Task<> ExecuteDeleteItemCmd(QVariant selection);
    QCoro::Task<> ExecuteImportNatalRecordsCmd();
    QCoro::Task<> ExecuteExportNatalRecordsCmd();
    QCoro::Task<> ExecuteSaveItemsCmd();
    QCoro::Task<> ExecuteCloseWindowCmd();
    // True when the records were stored.
    QCoro::Task<bool> SaveAsync();
    std::vector<NatalRecord> NamedRecords() const;

    QObject* owner_;
    std::shared_ptr<INatalRecordsDataService> natalRecords_;
    std::shared_ptr<IShowMessageDialogService> dialogs_;
    std::shared_ptr<INatalRecordsExchangeService> exchange_;
    std::shared_ptr<IShowWindowServiceBase> filePickers_;
    std::shared_ptr<const ITimeZoneLookup> lookup_;
    EditorRows<ObservableNatalRecord> rows_;
    ObservableNatalRecord* selected_ = nullptr;
    bool isDirty_ = false;
    RelayCommand* addItemCmd_;
    AsyncRelayCommand* deleteItemCmd_;
    AsyncRelayCommand* importCmd_;
    AsyncRelayCommand* exportCmd_;
    AsyncRelayCommand* saveItemsCmd_;
    AsyncRelayCommand* closeWindowCmd_;
};

}  // namespace orbalt
