/*
 * Shows file pickers and a name dialog over the main window and gives their answers through
 * coroutines that await nothing, so each dialog has closed before its task is handed back. The
 * window is asked for at every call. Without one the file pickers answer nullopt, while the name
 * dialog still opens. File requests go through a replaceable runner, by default a file dialog with
 * its own rule for the overwrite question.
 */
#include "controls/Dialogs/ShowWindowServiceBase.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QUrl>

#include "base/Errors.h"
#include "controls/Dialogs/NameDataEntryDialog.h"
#include "services/Files/FileStore.h"

namespace orbalt {

namespace {

// Asks before a file is chosen to be saved over, but never of what no save replaces (a pipe, a
// socket, a link to a device at the name): that is chosen at once, and the save names it.
class SaveOverPicker : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    // QFileDialog::accept puts the overwrite question itself and reads the option while it runs,
    // so the option is changed just around that call. The dialog may stay open afterwards, when
    // the user declines or enters a folder, and the next choice must then be judged afresh.
    void accept() override
    {
        const QStringList chosen = selectedFiles();
        // A folder is left out because accepting it opens it rather than choosing it.
        const bool noFile = acceptMode() == AcceptSave && !chosen.isEmpty() &&
                            !QFileInfo(chosen.front()).isDir() && FileStore::NoFileRefusal(chosen.front());
        // Remembers the setting found on entry. A dialog already told not to ask stays so for any
        // file, and one that asks is set back to asking after a pipe was chosen.
        const bool asks = !testOption(DontConfirmOverwrite);
        setOption(DontConfirmOverwrite, noFile || !asks);
        QFileDialog::accept();
        setOption(DontConfirmOverwrite, !asks);
    }
};

std::optional<QString> RunPicker(QWidget* parent, const ShowWindowServiceBase::PickerRequest& request)
{
    SaveOverPicker dialog(parent, request.Title);
    dialog.setNameFilters(request.Filters);
    // AnyFile lets the user type a name that does not exist yet, while ExistingFile refuses it.
    dialog.setFileMode(request.Save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setAcceptMode(request.Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    if (request.Save) {
        QString suffix = request.DefaultExtension;
        if (suffix.startsWith(u'.'))
            suffix.remove(0, 1);
        // The suffix is added only to a name that has none: with "orbalt", "plan" becomes
        // "plan.orbalt" and "plan.txt" stays.
        dialog.setDefaultSuffix(suffix);
        dialog.selectFile(request.SuggestedFileName);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedUrls().isEmpty())
        return std::nullopt;
    const QUrl chosen = dialog.selectedUrls().front();
    // A remote choice counts as no choice, since callers expect a local path.
    if (!chosen.isLocalFile())
        return std::nullopt;
    return chosen.toLocalFile();
}

QString AskName(QWidget* owner, const QString& name)
{
    NameDataEntryDialog dialog(owner);
    dialog.SetText(name);
    return dialog.Ask();
}

}  // namespace

ShowWindowServiceBase::ShowWindowServiceBase(WindowFactory mainWindow, PickerRunner runner)
    : mainWindow_(std::move(mainWindow)), runner_(std::move(runner))
{
    // Refusing an empty factory here lets the methods below call mainWindow_ unchecked. The
    // factory itself may still return null.
    if (!mainWindow_)
        throw ArgumentNullError("Value cannot be null.", "storageProviderFactory");
    if (!runner_)
        runner_ = &RunPicker;
}

QString ShowWindowServiceBase::FilterOf(const QString& fileTypeName, const QStringList& patterns)
{
    return QStringLiteral("%1 (%2)").arg(fileTypeName, patterns.join(u' ')).trimmed();
}

QCoro::Task<std::optional<QString>> ShowWindowServiceBase::ShowOpenFileDialogAsync(QString title,
                                                                                   QList<FilePickerType> fileTypes)
{
    QWidget* window = mainWindow_();
    if (window == nullptr)
        co_return std::nullopt;
    QStringList filters;
    // Each type becomes a filter entry of its own, in the caller's order.
    for (const FilePickerType& type : fileTypes)
        filters.append(FilterOf(type.Name, type.Patterns));
    co_return runner_(window, PickerRequest{false, title, filters, {}, {}});
}

QCoro::Task<std::optional<QString>> ShowWindowServiceBase::ShowSaveFileDialogAsync(QString title, QString suggestedFileName,
                                                                                   QString defaultExtension,
                                                                                   QString fileTypeName,
                                                                                   QStringList patterns, QStringList,
                                                                                   QStringList)
{
    QWidget* window = mainWindow_();
    if (window == nullptr)
        co_return std::nullopt;
    co_return runner_(window, PickerRequest{true, title, {FilterOf(fileTypeName, patterns)}, suggestedFileName,
                                            defaultExtension});
}

QCoro::Task<QString> ShowWindowServiceBase::ShowNameEntryDialogAsync()
{
    // A null window is passed on, so the dialog then opens without a parent. The empty name leaves
    // Save disabled until something is typed.
    co_return AskName(mainWindow_(), QString());
}

QCoro::Task<QString> ShowWindowServiceBase::ShowNameEntryDialogAsync(QString name)
{
    co_return AskName(mainWindow_(), name);
}

}  // namespace orbalt
