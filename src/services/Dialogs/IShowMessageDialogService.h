#pragma once

// How to use
// ----------
// Every error report, notice and confirmation question of the program goes through this one
// service; the widget layer shows a modal MessageDialog, tests use ScriptedDialogService
// (tests/support). Await the answer inside a coroutine; the UI stays free meanwhile:
//
//     MessageDialogResponse answer = co_await dialogs->ShowYesNoDialogAsync(
//         "Confirmation Required", "Delete the preset named " + name + "?");
//     if (answer != MessageDialogResponse::Yes)
//         co_return;
//
// The owner is the window that asks; null means the main window. A yes/no question closed
// without a button answers No, a yes/no/cancel question Cancel. Error messages are written as
// a fixed sentence, "\r\n" and the error's text. Call from the UI thread only.

#include <QCoro/QCoroTask>
#include <QString>

#include "services/Dialogs/MessageDialogResponse.h"
#include "services/Dialogs/MessageDialogType.h"

class QObject;

namespace orbalt {

class IShowMessageDialogService {
public:
    virtual ~IShowMessageDialogService() = default;

    virtual QCoro::Task<> ShowErrorDialogAsync(QString title, QString message, QObject* owner = nullptr) = 0;
    virtual QCoro::Task<> ShowInfoDialogAsync(QString title, QString message, QObject* owner = nullptr) = 0;
    // Yes or No.
    virtual QCoro::Task<MessageDialogResponse> ShowYesNoDialogAsync(QString title, QString message,
                                                                    QObject* owner = nullptr) = 0;
    // Yes, No or Cancel.
    virtual QCoro::Task<MessageDialogResponse> ShowYesNoCancelDialogAsync(QString title, QString message,
                                                                          QObject* owner = nullptr) = 0;
};

}  // namespace orbalt
