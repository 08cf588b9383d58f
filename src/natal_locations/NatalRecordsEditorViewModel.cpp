/*
 * Fills the editor's rows from the shared natal-record list, stores the named ones back, and moves
 * records between the rows and CSV files. Import only adds rows, so what it read reaches the
 * shared list with a later save; export writes the rows as they stand, saved or not. Both file
 * commands are coroutines that may outlast the view model, so they look at a QPointer to it after
 * the picker and after the file work before they use a member again.
 */
#include "natal_locations/NatalRecordsEditorViewModel.h"

#include <QDate>
#include <QPointer>

namespace orbalt {

namespace {

// Leaves a blank line between the introduction of an error message and the error's own text.
const QString BreakTwice = QStringLiteral("\r\n\r\n");
// The one file type both pickers offer.
const QString CsvFileType = QStringLiteral("CSV Files");
const QStringList CsvPatterns = {QStringLiteral("*.csv")};
const QStringList CsvMimeTypes = {QStringLiteral("text/csv")};
// The uniform type identifier by which Apple's platforms know CSV, beside the name pattern and the
// MIME type.
const QStringList CsvTypeIdentifiers = {QStringLiteral("public.comma-separated-values-text")};

}  // namespace

NatalRecordsEditorViewModel::NatalRecordsEditorViewModel(QObject* ownerWindow,
                                                         std::shared_ptr<INatalRecordsDataService> natalRecords,
                                                         std::shared_ptr<IShowMessageDialogService> dialogs,
                                                         std::shared_ptr<INatalRecordsExchangeService> exchange,
                                                         std::shared_ptr<IShowWindowServiceBase> filePickers,
                                                         std::shared_ptr<const ITimeZoneLookup> lookup, QObject* parent)
    : ListEditorViewModel(ownerWindow, std::move(dialogs), ObservableNatalRecord::staticMetaObject,
                          {QStringLiteral("Delete the selected record?"), QStringLiteral("Delete the selected records?"),
                           QStringLiteral("Records Without Names"),
                           QStringLiteral("1 record has no name and will not be saved. Save the other records?"),
                           QStringLiteral("%1 records have no name and will not be saved. Save the other records?"),
                           QStringLiteral("The following error occurred while saving the natal record data:")},
                          parent),
      natalRecords_(std::move(natalRecords)), exchange_(std::move(exchange)), filePickers_(std::move(filePickers)),
      lookup_(std::move(lookup)), rows_(this, [this] { UpdateIsDirty(); }, [this] { emit ItemAdded(); })
{
    // The rows are filled before the connections below exist. The virtual call is sound here
    // because the class is final, so its own override runs.
    ShowSharedList();

    // The condition only keeps an import from starting during a save; a save that starts during an
    // import is waited for in the command itself.
    importCmd_ = new AsyncRelayCommand([this] { return ExecuteImportNatalRecordsCmd(); }, [this] { return !IsSaving(); },
                                       this);
    // One row is enough to enable the export, even a row without a name, so the command must still
    // handle having nothing to write.
    exportCmd_ = new AsyncRelayCommand([this] { return ExecuteExportNatalRecordsCmd(); },
                                       [this] { return !rows_.Rows().empty(); }, this);

    // Export follows the rows the list holds: a row added, imported or deleted, or the list
    // as a save leaves it.
    ObservableListModel* rows = &rows_.Rows();
    // These two signals have the same signature and fit in one list; modelReset has another and
    // needs its own connect.
    for (auto changed : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(rows, changed, exportCmd_, &ICommand::NotifyCanExecuteChanged);
    connect(rows, &QAbstractItemModel::modelReset, exportCmd_, &ICommand::NotifyCanExecuteChanged);
    // The delete command belongs to the base class and the selection signal to this one, so they
    // can only be joined here.
    connect(this, &NatalRecordsEditorViewModel::SelectedNatalRecordChanged, DeleteItemCmd(),
            &ICommand::NotifyCanExecuteChanged);
    connect(this, &ListEditorViewModel::IsSavingChanged, importCmd_, &ICommand::NotifyCanExecuteChanged);
}

void NatalRecordsEditorViewModel::SetSelectedNatalRecord(ObservableNatalRecord* row)
{
    SetProperty(selected_, row, &NatalRecordsEditorViewModel::SelectedNatalRecordChanged, "SelectedNatalRecord");
}

void NatalRecordsEditorViewModel::ShowSharedList()
{
    // The selection is a plain pointer into the old rows, so it is cleared before Fill replaces
    // them.
    SetSelectedNatalRecord(nullptr);
    std::vector<std::shared_ptr<ObservableNatalRecord>> rows;
    for (const auto& record : natalRecords_->NatalRecords())
        rows.push_back(std::make_shared<ObservableNatalRecord>(record, lookup_));
    rows_.Fill(std::move(rows));
}

void NatalRecordsEditorViewModel::AddRow()
{
    auto row = std::make_shared<ObservableNatalRecord>(lookup_);
    // The row joins the list before it is selected: the list's shared pointer keeps it alive once
    // the local one is gone.
    rows_.AppendBlank(row);
    SetSelectedNatalRecord(row.get());
}

void NatalRecordsEditorViewModel::RemoveRows(const std::vector<QObject*>& rows)
{
    std::vector<ObservableNatalRecord*> removed;
    // The cast is unchecked, so the caller may pass only rows of this editor.
    for (QObject* row : rows)
        removed.push_back(static_cast<ObservableNatalRecord*>(row));
    // Remove gets the current selection and answers with the row to select from now on, so the
    // selection follows the deletion.
    SetSelectedNatalRecord(rows_.Remove(removed, selected_));
}

// Save and export both take their records from here, so they leave out the same rows.
std::vector<NatalRecord> NatalRecordsEditorViewModel::NamedRecords() const
{
    return rows_.NamedRecords<NatalRecord>([](const ObservableNatalRecord& row) { return row.ToNatalRecord(); });
}

QCoro::Task<QString> NatalRecordsEditorViewModel::StoreNamedRowsAsync()
{
    std::vector<NatalRecord> records = NamedRecords();
    // Sorts the records about to be stored, not the rows on the screen.
    EditorRows<ObservableNatalRecord>::SortByName(records);
    // SaveAsync takes no records of its own: it writes the service's list, which must therefore be
    // replaced first. An error from it goes on to the caller.
    natalRecords_->Assign(std::move(records));
    QString notice = co_await natalRecords_->SaveAsync();
    co_return notice;
}

QCoro::Task<> NatalRecordsEditorViewModel::ExecuteExportNatalRecordsCmd()
{
    // The window, and this view model with it, may be closed while the file is written: the
    // file is written all the same, and a window that is gone is told nothing.
    QPointer<NatalRecordsEditorViewModel> self(this);
    // Taken before the picker opens, so later edits do not get into the file. The copy lives in
    // the coroutine and does not depend on the view model.
    const std::vector<NatalRecord> records = NamedRecords();
    if (records.empty()) {
        co_await Dialogs().ShowInfoDialogAsync(
            QStringLiteral("No Records to Export"),
            QStringLiteral("There are no valid natal records to export. Records must have names."), Owner());
        co_return;
    }
    // A catch block cannot contain co_await, so the error text is carried out of it and the dialog
    // is shown below.
    QString failure;
    try {
        const QString title = QStringLiteral("Export Natal Records to CSV");
        // On 5 March 2024 this suggests "NatalRecords_2024-03-05"; the extension is passed
        // separately.
        const QString suggested = QStringLiteral("NatalRecords_") + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
        const std::optional<QString> path = co_await filePickers_->ShowSaveFileDialogAsync(
            title, suggested, QStringLiteral("csv"), CsvFileType, CsvPatterns, CsvMimeTypes, CsvTypeIdentifiers);
        // No path means that the picker gave no file, which ends the command without a message.
        if (!self || !path)
            co_return;
        co_await exchange_->ExportToCsvAsync(*path, records);
        if (!self)
            co_return;
        // Both values go into one arg call, which takes strings only, hence the converted number.
        // A "%1" within the path is then left as it is.
        const QString message =
            QStringLiteral("Successfully exported %1 natal records to:\n%2").arg(QString::number(records.size()), *path);
        co_await Dialogs().ShowInfoDialogAsync(QStringLiteral("Export Successful"), message, Owner());
        co_return;
    } catch (const std::exception& error) {
        failure = QString::fromUtf8(error.what());
    }
    // The error may arrive after the window has closed, and Dialogs and Owner belong to the view
    // model.
    if (!self)
        co_return;
    const QString message =
        QStringLiteral("The following error occurred while exporting natal records:") + BreakTwice + failure;
    co_await Dialogs().ShowErrorDialogAsync(QStringLiteral("Export Error"), message, Owner());
}

QCoro::Task<> NatalRecordsEditorViewModel::ExecuteImportNatalRecordsCmd()
{
    // The window, and this view model with it, may be closed while the file is read: what was
    // read then has no rows to join.
    QPointer<NatalRecordsEditorViewModel> self(this);
    QString failure;
    try {
        const QString title = QStringLiteral("Select CSV File to Import");
        QList<FilePickerType> types;
        types.append({CsvFileType, CsvPatterns, CsvMimeTypes, CsvTypeIdentifiers});
        // Lets the user pick a CSV file that has another extension; this entry goes by name
        // pattern alone.
        types.append({QStringLiteral("All Files"), {QStringLiteral("*.*")}, {}, {}});
        const std::optional<QString> path = co_await filePickers_->ShowOpenFileDialogAsync(title, types);
        if (!self || !path || path->isEmpty())
            co_return;
        // The file is read completely before any row is added, so an error in it leaves the rows
        // as they were.
        const NatalRecordsImport import = co_await exchange_->ImportFromCsvAsync(*path);
        if (!self)
            co_return;
        // A save begun while the file was read writes the rows it found: the imported ones join
        // the rows once it is done, unsaved.
        QCoro::Task<bool> saved = WhileSaving();
        // False ends the import with no rows added and no message. True has to mean that the view
        // model still exists, since its members are used below without another look at the
        // pointer.
        if (!co_await std::move(saved))
            co_return;
        std::vector<std::shared_ptr<ObservableNatalRecord>> rows;
        for (const auto& record : import.Records)
            rows.push_back(std::make_shared<ObservableNatalRecord>(record, lookup_));
        rows_.Append(rows);
        // With 12 records and 2 nameless lines the text is "Successfully imported 12 natal
        // records." and, on a new line, "2 rows without a name were skipped."
        QString message = QStringLiteral("Successfully imported %1 natal records.").arg(import.Records.size());
        // Lines without a name are no records; the user hears how many there were.
        if (import.SkippedWithoutName == 1)
            message += QStringLiteral("\n1 row without a name was skipped.");
        else if (import.SkippedWithoutName > 1)
            message += QStringLiteral("\n%1 rows without a name were skipped.").arg(import.SkippedWithoutName);
        co_await Dialogs().ShowInfoDialogAsync(QStringLiteral("Import Successful"), message, Owner());
        co_return;
    } catch (const std::exception& error) {
        failure = QString::fromUtf8(error.what());
    }
    if (!self)
        co_return;
    const QString message =
        QStringLiteral("The following error occurred while importing natal records:") + BreakTwice + failure;
    co_await Dialogs().ShowErrorDialogAsync(QStringLiteral("Import Error"), message, Owner());
}

}  // namespace orbalt
