#include "natal_locations/NatalRecordsEditorViewModel.h"

#include <QDate>

#include "services/Mvvm/CommandParameter.h"

namespace orbalt {

namespace {

const QString ErrorTitle = QStringLiteral("Error Message");
const QString BreakTwice = QStringLiteral("\r\n\r\n");
// The one file type both pickers offer.
const QString CsvFileType = QStringLiteral("CSV Files");
const QStringList CsvPatterns = {QStringLiteral("*.csv")};
const QStringList CsvMimeTypes = {QStringLiteral("text/csv")};
const QStringList CsvTypeIdentifiers = {QStringLiteral("public.comma-separated-values-text")};

}  // namespace

NatalRecordsEditorViewModel::NatalRecordsEditorViewModel(QObject* ownerWindow,
                                                         std::shared_ptr<INatalRecordsDataService> natalRecords,
                                                         std::shared_ptr<IShowMessageDialogService> dialogs,
                                                         std::shared_ptr<INatalRecordsExchangeService> exchange,
                                                         std::shared_ptr<IShowWindowServiceBase> filePickers,
                                                         std::shared_ptr<const ITimeZoneLookup> lookup, QObject* parent)
    : ObservableObject(parent), owner_(ownerWindow), natalRecords_(std::move(natalRecords)),
      dialogs_(std::move(dialogs)), exchange_(std::move(exchange)), filePickers_(std::move(filePickers)),
      lookup_(std::move(lookup)), rows_(this, [this] { SetIsDirty(true); }, [this] { emit ItemAdded(); })
{
    std::vector<std::shared_ptr<ObservableNatalRecord>> rows;
    for (const auto& record : natalRecords_->NatalRecords())
        rows.push_back(std::make_shared<ObservableNatalRecord>(record, lookup_));
    rows_.Fill(std::move(rows));

    addItemCmd_ = new RelayCommand([this] { ExecuteAddItemCmd(); }, this);
    deleteItemCmd_ = new AsyncRelayCommand(
        [this](const QVariant& selection) { return ExecuteDeleteItemCmd(selection); },
        [](const QVariant& selection) {
            const auto rows = CommandParameter::ObjectsAs<ObservableNatalRecord>(selection);
            return rows && !rows->isEmpty();
        },
        this);
    importCmd_ = new AsyncRelayCommand([this] { return ExecuteImportNatalRecordsCmd(); }, this);
    exportCmd_ = new AsyncRelayCommand([this] { return ExecuteExportNatalRecordsCmd(); },
                                       [this] { return !rows_.Rows().empty(); }, this);
    saveItemsCmd_ = new AsyncRelayCommand([this] { return ExecuteSaveItemsCmd(); }, [this] { return isDirty_; }, this);
    closeWindowCmd_ = new AsyncRelayCommand([this] { return ExecuteCloseWindowCmd(); }, this);

    connect(this, &NatalRecordsEditorViewModel::IsDirtyChanged, saveItemsCmd_, &ICommand::NotifyCanExecuteChanged);
    connect(this, &NatalRecordsEditorViewModel::SelectedNatalRecordChanged, deleteItemCmd_,
            &ICommand::NotifyCanExecuteChanged);
}

void NatalRecordsEditorViewModel::SetSelectedNatalRecord(ObservableNatalRecord* row)
{
    SetProperty(selected_, row, &NatalRecordsEditorViewModel::SelectedNatalRecordChanged, "SelectedNatalRecord");
}

void NatalRecordsEditorViewModel::SetIsDirty(bool isDirty)
{
    SetProperty(isDirty_, isDirty, &NatalRecordsEditorViewModel::IsDirtyChanged, "IsDirty");
}

void NatalRecordsEditorViewModel::ExecuteAddItemCmd()
{
    auto row = std::make_shared<ObservableNatalRecord>(lookup_);
    rows_.Append({row});
    SetSelectedNatalRecord(row.get());
    SetIsDirty(true);
}

QCoro::Task<> NatalRecordsEditorViewModel::ExecuteDeleteItemCmd(QVariant selection)
{
    const auto chosen = CommandParameter::ObjectsAs<ObservableNatalRecord>(selection);
    if (!chosen)
        co_return;
    // A copy of its own: the grid's selection may change while the question is open.
    const std::vector<ObservableNatalRecord*> removed(chosen->begin(), chosen->end());
    const QString question = removed.size() > 1 ? QStringLiteral("Delete the selected records?")
                                                : QStringLiteral("Delete the selected record?");
    const auto answer = co_await dialogs_->ShowYesNoDialogAsync(QStringLiteral("Confirmation Request"), question, owner_);
    if (answer != MessageDialogResponse::Yes)
        co_return;
    SetSelectedNatalRecord(rows_.Remove(removed, selected_));
    SetIsDirty(true);
}

std::vector<NatalRecord> NatalRecordsEditorViewModel::NamedRecords() const
{
    return rows_.NamedRecords<NatalRecord>([](const ObservableNatalRecord& row) { return row.ToNatalRecord(); });
}

QCoro::Task<bool> NatalRecordsEditorViewModel::SaveAsync()
{
    if (const int unnamed = rows_.UnnamedCount(); unnamed > 0) {
        const QString message =
            unnamed == 1 ? QStringLiteral("1 record has no name and will not be saved. Save the other records?")
                         : QStringLiteral("%1 records have no name and will not be saved. Save the other records?")
                               .arg(unnamed);
        const auto answer =
            co_await dialogs_->ShowYesNoDialogAsync(QStringLiteral("Records Without Names"), message, owner_);
        if (answer != MessageDialogResponse::Yes)
            co_return false;
    }
    QString failure;
    try {
        std::vector<NatalRecord> records = NamedRecords();
        EditorRows<ObservableNatalRecord>::SortByName(records);
        natalRecords_->Assign(std::move(records));
        co_await natalRecords_->SaveAsync();
        SetIsDirty(false);
        co_return true;
    } catch (const std::exception& error) {
        failure = QString::fromUtf8(error.what());
    }
    const QString message =
        QStringLiteral("The following error occurred while saving the natal record data:") + BreakTwice + failure;
    co_await dialogs_->ShowErrorDialogAsync(ErrorTitle, message, owner_);
    co_return false;
}

QCoro::Task<> NatalRecordsEditorViewModel::ExecuteSaveItemsCmd()
{
    co_await SaveAsync();
}

QCoro::Task<> NatalRecordsEditorViewModel::ExecuteCloseWindowCmd()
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

QCoro::Task<> NatalRecordsEditorViewModel::ExecuteExportNatalRecordsCmd()
{
    const std::vector<NatalRecord> records = NamedRecords();
    if (records.empty()) {
        co_await dialogs_->ShowInfoDialogAsync(
            QStringLiteral("No Records to Export"),
            QStringLiteral("There are no valid natal records to export. Records must have names."), owner_);
        co_return;
    }
    QString failure;
    try {
        const QString title = QStringLiteral("Export Natal Records to CSV");
        const QString suggested = QStringLiteral("NatalRecords_") + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
        const std::optional<QString> path = co_await filePickers_->ShowSaveFileDialogAsync(
            title, suggested, QStringLiteral("csv"), CsvFileType, CsvPatterns, CsvMimeTypes, CsvTypeIdentifiers);
        if (!path)
            co_return;
        co_await exchange_->ExportToCsvAsync(*path, records);
        const QString message =
            QStringLiteral("Successfully exported %1 natal records to:\n%2").arg(QString::number(records.size()), *path);
        co_await dialogs_->ShowInfoDialogAsync(QStringLiteral("Export Successful"), message, owner_);
        co_return;
    } catch (const std::exception& error) {
        failure = QString::fromUtf8(error.what());
    }
    const QString message =
        QStringLiteral("The following error occurred while exporting natal records:") + BreakTwice + failure;
    co_await dialogs_->ShowErrorDialogAsync(QStringLiteral("Export Error"), message, owner_);
}

QCoro::Task<> NatalRecordsEditorViewModel::ExecuteImportNatalRecordsCmd()
{
    QString failure;
    try {
        const QString title = QStringLiteral("Select CSV File to Import");
        const std::optional<QString> path =
            co_await filePickers_->ShowOpenFileDialogAsync(title, CsvFileType, CsvPatterns, CsvMimeTypes, CsvTypeIdentifiers);
        if (!path || path->isEmpty())
            co_return;
        const std::vector<NatalRecord> records = co_await exchange_->ImportFromCsvAsync(*path);
        std::vector<std::shared_ptr<ObservableNatalRecord>> rows;
        for (const auto& record : records)
            rows.push_back(std::make_shared<ObservableNatalRecord>(record, lookup_));
        rows_.Append(rows);
        SetIsDirty(true);
        const QString message = QStringLiteral("Successfully imported %1 natal records.").arg(records.size());
        co_await dialogs_->ShowInfoDialogAsync(QStringLiteral("Import Successful"), message, owner_);
        co_return;
    } catch (const std::exception& error) {
        failure = QString::fromUtf8(error.what());
    }
    const QString message =
        QStringLiteral("The following error occurred while importing natal records:") + BreakTwice + failure;
    co_await dialogs_->ShowErrorDialogAsync(QStringLiteral("Import Error"), message, owner_);
}

}  // namespace orbalt
