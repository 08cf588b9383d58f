/*
 * Funnels errors from any thread to one replaceable handler, or to the Qt log when none is set.
 * The reporting functions all narrow down to the Report that takes an ApplicationError, which
 * posts the delivery to the UI thread. The handler is looked up at delivery, not at the report, so
 * one installed in between receives the error. A mutex guards the handler slot.
 */
#include "services/Mvvm/ApplicationErrorSink.h"

#include <mutex>
#include <stdexcept>

#include <QCoreApplication>
#include <QtGlobal>

#include "services/Mvvm/UiThread.h"

namespace orbalt {

namespace {

std::mutex& HandlerMutex()
{
    static std::mutex mutex;
    return mutex;
}

ApplicationErrorSink::Handler& CurrentHandler()
{
    static ApplicationErrorSink::Handler handler;
    return handler;
}

void Deliver(const ApplicationError& error)
{
    // The handler is copied under the lock and called after its release, since a handler that
    // calls SetHandler would otherwise lock the same non-recursive mutex twice.
    ApplicationErrorSink::Handler handler;
    {
        std::lock_guard lock(HandlerMutex());
        handler = CurrentHandler();
    }
    if (handler)
        handler(error);
    else
        qWarning("%s: %s", qUtf8Printable(error.Title), qUtf8Printable(error.Message));
}

}  // namespace

ApplicationErrorSink::Handler ApplicationErrorSink::SetHandler(Handler handler)
{
    std::lock_guard lock(HandlerMutex());
    std::swap(CurrentHandler(), handler);
    return handler;
}

void ApplicationErrorSink::Report(const ApplicationError& error)
{
    // Without an application object the error is delivered at once, on the calling thread.
    if (QCoreApplication::instance() == nullptr) {
        Deliver(error);
        return;
    }
    // The error is captured by value because the caller's object may be gone when the posted call
    // runs.
    UiThread::Post([error] { Deliver(error); });
}

void ApplicationErrorSink::Report(const QString& title, const QString& message)
{
    Report(ApplicationError{title, message});
}

void ApplicationErrorSink::ReportException(std::exception_ptr error, const QString& lead)
{
    QString text = Describe(error);
    Report(DefaultTitle(), lead.isEmpty() ? text : lead + QStringLiteral("\r\n") + text);
}

void ApplicationErrorSink::ReportCurrentException(const QString& lead)
{
    ReportException(std::current_exception(), lead);
}

namespace {

// Both parameters are taken by value, so the coroutine owns them after RunDetached has returned.
QCoro::Task<> AwaitAndReport(QCoro::Task<> task, QString lead)
{
    try {
        co_await task;
    } catch (...) {
        ApplicationErrorSink::ReportCurrentException(lead);
    }
}

}  // namespace

void ApplicationErrorSink::RunDetached(QCoro::Task<> task, QString lead)
{
    // The returned task is dropped; the coroutine finishes on its own.
    AwaitAndReport(std::move(task), std::move(lead));
}

QString ApplicationErrorSink::Describe(std::exception_ptr error)
{
    // Checked first because rethrowing a null exception_ptr is undefined behaviour.
    if (!error)
        return QStringLiteral("An unknown error occurred.");
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return QString::fromUtf8(exception.what());
    } catch (...) {
        return QStringLiteral("An unknown error occurred.");
    }
}

}  // namespace orbalt
