/*
 * Runs one export as a single coroutine: picker, busy status, write, then the closing status, with
 * an error dialog before it on failure.
 */
#include "viewmodels/StudyExport.h"

#include <optional>
#include <utility>

#include <QPointer>

#include "services/Mvvm/ApplicationErrorSink.h"

namespace orbalt {

QCoro::Task<> StudyExport::Run(QObject* study, StudyServices services, Texts texts, QString studyName, Write write)
{
    // Taken before the first suspension, while the study surely exists; QPointer turns null when
    // the object is destroyed.
    const QPointer<QObject> alive(study);
    QCoro::Task<std::optional<QString>> picked = services.AskForCsvFile(texts.PickerTitle, studyName);
    std::optional<QString> path = co_await std::move(picked);
    if (!alive || !path)
        co_return;
    services.Busy(texts.BusyText);
    std::optional<QString> failure;
    // A handler cannot contain co_await, so the catch block just keeps the error's text and the
    // dialog is awaited after it.
    try {
        QCoro::Task<> written = write(*path);
        co_await std::move(written);
    } catch (...) {
        failure = ApplicationErrorSink::Describe(std::current_exception());
    }
    // Only a finished export says it is complete; a failure says so after its dialog.
    if (!failure) {
        services.Idle(QStringLiteral("Export Complete"));
        co_return;
    }
    const QString errorTitle = QStringLiteral("Error Message");
    const QString message = QStringLiteral("The following error occurred while exporting the events:\r\n") + *failure;
    QCoro::Task<> shown = services.Dialogs->ShowErrorDialogAsync(errorTitle, message);
    co_await std::move(shown);
    services.Idle(QStringLiteral("Export Failed"));
}

}  // namespace orbalt
