/*
 * Every message goes through the private Show, which runs a MessageDialog in its own nested event
 * loop. The coroutines await nothing, so the dialog has closed before the caller gets the task,
 * and the task already holds its answer.
 */
#include "controls/Dialogs/ShowMessageDialogService.h"

#include <QWidget>

#include "controls/Dialogs/MessageDialog.h"

namespace orbalt {

ShowMessageDialogService::ShowMessageDialogService(WindowFactory mainWindow) : mainWindow_(std::move(mainWindow)) {}

MessageDialogResponse ShowMessageDialogService::Show(const QString& title, const QString& message,
                                                     MessageDialogType type, QObject* owner) const
{
    // The cast gives null for a missing owner and also for one that is no widget. Either falls
    // back to the main window, or to no parent when there is no factory.
    QWidget* parent = qobject_cast<QWidget*>(owner);
    if (parent == nullptr && mainWindow_)
        parent = mainWindow_();
    MessageDialog dialog(title, message, type, parent != nullptr ? parent->window() : nullptr);
    return dialog.Ask();
}

QCoro::Task<> ShowMessageDialogService::ShowErrorDialogAsync(QString title, QString message, QObject* owner)
{
    // The answer can be dropped, since this type gives Ok however it is closed.
    Show(title, message, MessageDialogType::Error, owner);
    co_return;
}

QCoro::Task<> ShowMessageDialogService::ShowInfoDialogAsync(QString title, QString message, QObject* owner)
{
    Show(title, message, MessageDialogType::Ok, owner);
    co_return;
}

QCoro::Task<MessageDialogResponse> ShowMessageDialogService::ShowYesNoDialogAsync(QString title, QString message,
                                                                                  QObject* owner)
{
    co_return Show(title, message, MessageDialogType::YesNo, owner);
}

QCoro::Task<MessageDialogResponse> ShowMessageDialogService::ShowYesNoCancelDialogAsync(QString title, QString message,
                                                                                        QObject* owner)
{
    // Closing the window gives Cancel here, which a caller can tell from No.
    co_return Show(title, message, MessageDialogType::YesNoCancel, owner);
}

}  // namespace orbalt
