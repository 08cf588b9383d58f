/*
 * Ties the shared natal-record service, the CSV exchange and the file pickers to one set of
 * editable rows. The protected overrides give the base class its access to those rows, largely by
 * forwarding to rows_, while the import and export commands are this class's own. The view binds
 * to the selection and to the commands through the properties.
 */
#pragma once

#include <memory>

#include <QObject>

#include "natal_locations/EditorRows.h"
#include "natal_locations/INatalRecordsDataService.h"
#include "natal_locations/INatalRecordsExchangeService.h"
#include "natal_locations/ListEditorViewModel.h"
#include "natal_locations/ObservableNatalRecord.h"
#include "services/Dialogs/IShowWindowServiceBase.h"
#include "time_zone_lookup/ITimeZoneLookup.h"

namespace orbalt {

// The natal records editor: the shared natal-record list as editable rows (see
// ListEditorViewModel), with CSV import and export besides.
class NatalRecordsEditorViewModel final : public ListEditorViewModel {
    Q_OBJECT
    Q_PROPERTY(orbalt::ObservableNatalRecord* SelectedNatalRecord READ SelectedNatalRecord WRITE
                   SetSelectedNatalRecord NOTIFY SelectedNatalRecordChanged)
    Q_PROPERTY(orbalt::ICommand* ImportNatalRecordsCmd READ ImportNatalRecordsCmd CONSTANT)
    Q_PROPERTY(orbalt::ICommand* ExportNatalRecordsCmd READ ExportNatalRecordsCmd CONSTANT)

public:
    // ownerWindow: the editor window, owner of its dialogs. The pickers choose the CSV files.
    NatalRecordsEditorViewModel(QObject* ownerWindow, std::shared_ptr<INatalRecordsDataService> natalRecords,
                                std::shared_ptr<IShowMessageDialogService> dialogs,
                                std::shared_ptr<INatalRecordsExchangeService> exchange,
                                std::shared_ptr<IShowWindowServiceBase> filePickers,
                                std::shared_ptr<const ITimeZoneLookup> lookup, QObject* parent = nullptr);

    // The live rows, not a copy: what changes here changes the editor.
    ObservableCollection<std::shared_ptr<ObservableNatalRecord>>& NatalRecords() { return rows_.Rows(); }

    // Null when no row is selected.
    ObservableNatalRecord* SelectedNatalRecord() const { return selected_; }
    void SetSelectedNatalRecord(ObservableNatalRecord* row);

    AsyncRelayCommand* ImportNatalRecordsCmd() const { return importCmd_; }
    AsyncRelayCommand* ExportNatalRecordsCmd() const { return exportCmd_; }

signals:
    void SelectedNatalRecordChanged();

protected:
    void AddRow() override;
    void RemoveRows(const std::vector<QObject*>& rows) override;
    int UnnamedCount() const override { return rows_.UnnamedCount(); }
    QCoro::Task<QString> StoreNamedRowsAsync() override;
    void ShowSharedList() override;
    bool HoldsUnsavedChanges() const override { return rows_.HoldsUnsavedChanges(); }
    void MarkRowsSaved() override { rows_.MarkSaved(); }
    // A command's task spans its dialogs too, so an open picker or closing message also counts as
    // file work. Both commands must exist before this is asked.
    bool FileWorkRunning() const override { return importCmd_->IsRunning() || exportCmd_->IsRunning(); }

private:
    QCoro::Task<> ExecuteImportNatalRecordsCmd();
    QCoro::Task<> ExecuteExportNatalRecordsCmd();
    std::vector<NatalRecord> NamedRecords() const;

    std::shared_ptr<INatalRecordsDataService> natalRecords_;
    std::shared_ptr<INatalRecordsExchangeService> exchange_;
    std::shared_ptr<IShowWindowServiceBase> filePickers_;
    std::shared_ptr<const ITimeZoneLookup> lookup_;
    // Shares ownership of the rows; its callbacks, set in the constructor, report changes and
    // added rows to this view model.
    EditorRows<ObservableNatalRecord> rows_;
    // Does not own the row. It must be cleared or moved on whenever its row leaves rows_, as
    // ShowSharedList and RemoveRows do.
    ObservableNatalRecord* selected_ = nullptr;
    // Both commands are created in the constructor as children of this object, so Qt deletes them
    // with it.
    AsyncRelayCommand* importCmd_;
    AsyncRelayCommand* exportCmd_;
};

}  // namespace orbalt
