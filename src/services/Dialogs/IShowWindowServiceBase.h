#pragma once

// How to use
// ----------
// The open-file and save-file pickers, over the main window. Each offers a file type (its
// name and glob patterns; the MIME types and Apple type identifiers are hints a platform may
// use; an open picker may offer several) and yields the chosen file's local path, or no path when the user cancelled or there is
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
#include <QList>
#include <QString>
#include <QStringList>

namespace orbalt {

// One file type a picker offers: its name, glob patterns and the platform's hints.
struct FilePickerType {
    QString Name;
    QStringList Patterns;
    QStringList MimeTypes;
    QStringList AppleUniformTypeIdentifiers;
};

class IShowWindowServiceBase {
public:
    virtual ~IShowWindowServiceBase() = default;

    // An open picker offering the types in their order, the first chosen at first.
    virtual QCoro::Task<std::optional<QString>> ShowOpenFileDialogAsync(QString title,
                                                                        QList<FilePickerType> fileTypes) = 0;

    // An open picker offering one type.
    QCoro::Task<std::optional<QString>> ShowOpenFileDialogAsync(QString title, QString fileTypeName,
                                                                QStringList patterns, QStringList mimeTypes,
                                                                QStringList appleUniformTypeIdentifiers)
    {
        return ShowOpenFileDialogAsync(std::move(title), QList<FilePickerType>{{std::move(fileTypeName),
                                                                                std::move(patterns), std::move(mimeTypes),
                                                                                std::move(appleUniformTypeIdentifiers)}});
    }

    virtual QCoro::Task<std::optional<QString>> ShowSaveFileDialogAsync(QString title, QString suggestedFileName,
                                                                        QString defaultExtension, QString fileTypeName,
                                                                        QStringList patterns, QStringList mimeTypes,
                                                                        QStringList appleUniformTypeIdentifiers) = 0;
};

}  // namespace orbalt
