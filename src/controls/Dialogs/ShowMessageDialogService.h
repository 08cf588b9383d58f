#pragma once

#include <functional>

#include "services/Dialogs/IShowMessageDialogService.h"

class QWidget;

namespace orbalt {

// Shows each report, notice and question in a new modal MessageDialog over its owner (the
// main window when the caller names none) and completes when the dialog has closed.
class ShowMessageDialogService : public IShowMessageDialogService {
public:
    using WindowFactory = std::function<QWidget*()>;

    explicit ShowMessageDialogService(WindowFactory mainWindow = {});

    QCoro::Task<> ShowErrorDialogAsync(QString title, QString message, QObject* owner = nullptr) override;
    QCoro::Task<> ShowInfoDialogAsync(QString title, QString message, QObject* owner = nullptr) override;
    QCoro::Task<MessageDialogResponse> ShowYesNoDialogAsync(QString title, QString message,
                                                            QObject* owner = nullptr) override;
    QCoro::Task<MessageDialogResponse> ShowYesNoCancelDialogAsync(QString title, QString message,
                                                                  QObject* owner = nullptr) override;

private:
    MessageDialogResponse Show(const QString& title, const QString& message, MessageDialogType type, QObject* owner) const;

    WindowFactory mainWindow_;
};

}  // namespace orbalt
