/*
 * Each public picker packs its arguments into a request and hands it to the runner, by default a
 * modal Qt file dialog. The parent window is asked for at every call, so one created after the
 * service is still found. Without a window the runner is not called and the answer is a null
 * string.
 */
#include "controls/Dialogs/FileDialogService.h"

#include <QFileDialog>
#include <QUrl>

namespace orbalt {

namespace {

QString RunPicker(QWidget* parent, const FileDialogService::PickerRequest& request)
{
    QFileDialog dialog(parent, request.Title);
    dialog.setNameFilter(request.Filter);
    dialog.setFileMode(request.Save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setAcceptMode(request.Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    if (request.Save) {
        QString suffix = request.DefaultExtension;
        // Both ".orbalt" and "orbalt" give the suffix "orbalt". Only the first dot goes, so
        // ".tar.gz" gives "tar.gz".
        if (suffix.startsWith(u'.'))
            suffix.remove(0, 1);
        dialog.setDefaultSuffix(suffix);
        dialog.selectFile(request.SuggestedFileName);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedUrls().isEmpty())
        return {};
    const QUrl chosen = dialog.selectedUrls().front();
    // A remote URL has no local path and gives the same null string as a cancel.
    return chosen.isLocalFile() ? chosen.toLocalFile() : QString();
}

}  // namespace

FileDialogService::FileDialogService(WindowFactory mainWindow, PickerRunner runner)
    : mainWindow_(std::move(mainWindow)), runner_(std::move(runner))
{
    // Calling an empty std::function throws, so the default set here lets both pickers call
    // runner_ unchecked.
    if (!runner_)
        runner_ = &RunPicker;
}

QString FileDialogService::FilterOf(const QString& fileTypeName, const QStringList& patterns)
{
    // A null name with "*.a" and "*.b" gives "(*.a *.b)", the blank before the bracket being
    // trimmed.
    return QStringLiteral("%1 (%2)").arg(fileTypeName, patterns.join(u' ')).trimmed();
}

QString FileDialogService::ShowOpenFileDialog(const QString& title, const QString& fileTypeName,
                                              const QStringList& patterns) const
{
    QWidget* window = mainWindow_ ? mainWindow_() : nullptr;
    if (window == nullptr)
        return {};
    return runner_(window, PickerRequest{false, title, FilterOf(fileTypeName, patterns), {}, {}});
}

QString FileDialogService::ShowSaveFileDialog(const QString& title, const QString& suggestedFileName,
                                              const QString& defaultExtension, const QString& fileTypeName,
                                              const QStringList& patterns) const
{
    QWidget* window = mainWindow_ ? mainWindow_() : nullptr;
    if (window == nullptr)
        return {};
    return runner_(window, PickerRequest{true, title, FilterOf(fileTypeName, patterns), suggestedFileName, defaultExtension});
}

}  // namespace orbalt
