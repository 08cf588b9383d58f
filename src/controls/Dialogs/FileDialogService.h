#pragma once

#include <functional>

#include <QString>
#include <QStringList>

class QWidget;

namespace orbalt {

// The open-file and save-file pickers over the main window. Each gives the local path the
// user chose, or the empty string when the user cancelled or there is no main window yet.
class FileDialogService {
public:
    using WindowFactory = std::function<QWidget*()>;
    // How a picker is shown: the dialog's own exec, or a scripted answer in tests.
    struct PickerRequest {
        bool Save = false;
        QString Title;
        QString Filter;
        QString SuggestedFileName;
        QString DefaultExtension;
    };
    using PickerRunner = std::function<QString(QWidget* parent, const PickerRequest& request)>;

    explicit FileDialogService(WindowFactory mainWindow, PickerRunner runner = {});

    QString ShowOpenFileDialog(const QString& title, const QString& fileTypeName, const QStringList& patterns) const;
    QString ShowSaveFileDialog(const QString& title, const QString& suggestedFileName, const QString& defaultExtension,
                               const QString& fileTypeName, const QStringList& patterns) const;

    // The picker's filter line: "Orbalt Workspace Files (*.orbalt)"; a null type name gives
    // an empty name before the patterns.
    static QString FilterOf(const QString& fileTypeName, const QStringList& patterns);

private:
    WindowFactory mainWindow_;
    PickerRunner runner_;
};

}  // namespace orbalt
