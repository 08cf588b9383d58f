#pragma once

#include <functional>

#include <QString>
#include <QStringList>

#include "services/Dialogs/IShowWindowService.h"

class QWidget;

namespace orbalt {

// The dialogs of the window service that belong to the dialog library: the open-file and
// save-file pickers over the main window (the chosen local path, or none when the user
// cancelled or there is no main window yet) and the "Enter Name" dialog. The workspace's
// window service derives from it and adds the tool windows.
class ShowWindowServiceBase : public IShowWindowService {
public:
    using WindowFactory = std::function<QWidget*()>;
    // What a picker is asked for; tests answer it instead of a user.
    struct PickerRequest {
        bool Save = false;
        QString Title;
        // One filter line per type, in the order offered.
        QStringList Filters;
        QString SuggestedFileName;
        QString DefaultExtension;
    };
    using PickerRunner = std::function<std::optional<QString>(QWidget* parent, const PickerRequest& request)>;

    // A null window factory is refused with an argument-null error.
    explicit ShowWindowServiceBase(WindowFactory mainWindow, PickerRunner runner = {});

    using IShowWindowServiceBase::ShowOpenFileDialogAsync;
    QCoro::Task<std::optional<QString>> ShowOpenFileDialogAsync(QString title, QList<FilePickerType> fileTypes) override;
    QCoro::Task<std::optional<QString>> ShowSaveFileDialogAsync(QString title, QString suggestedFileName,
                                                                QString defaultExtension, QString fileTypeName,
                                                                QStringList patterns, QStringList mimeTypes,
                                                                QStringList appleUniformTypeIdentifiers) override;
    QCoro::Task<QString> ShowNameEntryDialogAsync() override;
    QCoro::Task<QString> ShowNameEntryDialogAsync(QString name) override;

    // The picker's filter line: "Orbalt Workspace Files (*.orbalt)".
    static QString FilterOf(const QString& fileTypeName, const QStringList& patterns);

protected:
    QWidget* MainWindow() const { return mainWindow_(); }

private:
    WindowFactory mainWindow_;
    PickerRunner runner_;
};

}  // namespace orbalt
