#pragma once

// How to use
// ----------
// The open-file and save-file pickers, over the main window. Each offers one file type (its
// name and glob patterns; the MIME types and Apple type identifiers are hints a platform may
// use) and yields the chosen file's local path, or no path when the user cancelled or there is
// no main window yet:
//
//     std::optional<QString> path = co_await windows->ShowSaveFileDialogAsync(
//         "Export Events", suggestedName, ".csv", "CSV Files", {"*.csv"}, {"text/csv"}, {"public.json"});
//     if (!path)
//         co_return;   // cancelled: do nothing further
//
// Call from the UI thread only.

#include <optional>

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>

namespace orbalt {

class IShowWindowServiceBase {
public:
    virtual ~IShowWindowServiceBase() = default;

    virtual QCoro::Task<std::optional<QString>> ShowOpenFileDialogAsync(QString title, QString fileTypeName,
                                                                        QStringList patterns, QStringList mimeTypes,
                                                                        QStringList appleUniformTypeIdentifiers) = 0;

    virtual QCoro::Task<std::optional<QString>> ShowSaveFileDialogAsync(QString title, QString suggestedFileName,
                                                                        QString defaultExtension, QString fileTypeName,
                                                                        QStringList patterns, QStringList mimeTypes,
                                                                        QStringList appleUniformTypeIdentifiers) = 0;
};

}  // namespace orbalt
