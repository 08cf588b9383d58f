#pragma once

// How to use
// ----------
// The one place where an error that no caller handled ends up, so that it reaches the user
// instead of vanishing. Commands report what escapes them (RelayCommand, AsyncRelayCommand);
// services report what they cannot hand to a caller (a failed background save, a file that had
// to be set aside). The composition root installs one handler that shows an error dialog:
//
//     ApplicationErrorSink::SetHandler([dialogs](const ApplicationError& error) {
//         dialogs->ShowErrorDialogAsync(error.Title, error.Message);
//     });
//
// and code that catches an error it cannot handle reports it:
//
//     catch (...) {
//         ApplicationErrorSink::ReportCurrentException("The following error occurred while saving the presets:");
//     }
//
// A task that nobody awaits reports its error through RunDetached:
//
//     ApplicationErrorSink::RunDetached(themes->SaveThemeAsync("Dark"));
//
// Reports may come from any thread; the handler always runs later on the UI thread, in report
// order. Without a handler (or without an application) the report goes to the Qt log.

#include <exception>
#include <functional>

#include <QCoro/QCoroTask>
#include <QString>

namespace orbalt {

struct ApplicationError {
    QString Title;
    QString Message;
};

class ApplicationErrorSink {
public:
    using Handler = std::function<void(const ApplicationError&)>;

    ApplicationErrorSink() = delete;

    // The title of every report that does not name its own.
    static QString DefaultTitle() { return QStringLiteral("Error Message"); }

    // Installs the handler and returns the one it replaces (empty when there was none).
    static Handler SetHandler(Handler handler);

    static void Report(const ApplicationError& error);
    static void Report(const QString& title, const QString& message);

    // Reports an error under the default title. The message is the error's text, after the
    // lead sentence and a line break when a lead is given.
    static void ReportException(std::exception_ptr error, const QString& lead = {});

    // ReportException of the exception being handled; call it inside a catch block.
    static void ReportCurrentException(const QString& lead = {});

    // Lets a task run on that nobody awaits (a notice shown without waiting for it, a save
    // started and left to finish); an error it ends with is reported here.
    static void RunDetached(QCoro::Task<> task, QString lead = {});

    // The text of an error: what() of a std::exception, else a general sentence.
    static QString Describe(std::exception_ptr error);
};

}  // namespace orbalt
