#include "services/Mvvm/AsyncRelayCommand.h"

#include <QPointer>

#include "base/Errors.h"
#include "services/Mvvm/ApplicationErrorSink.h"

namespace orbalt {

AsyncRelayCommand::AsyncRelayCommand(ExecuteFunction execute, CanExecuteFunction canExecute, QObject* parent, int)
    : ICommand(parent), execute_(std::move(execute)), canExecute_(std::move(canExecute))
{
    if (!execute_)
        throw ArgumentNullError("Value cannot be null. (Parameter 'execute')", "execute");
}

bool AsyncRelayCommand::CanExecute(const QVariant& parameter) const
{
    if (running_)
        return false;
    try {
        return !canExecute_ || canExecute_(parameter);
    } catch (...) {
        ApplicationErrorSink::ReportCurrentException();
        return false;
    }
}

void AsyncRelayCommand::Execute(const QVariant& parameter)
{
    // The task runs on by itself when dropped here; it reports its own errors.
    ExecuteAsync(parameter);
}

QCoro::Task<> AsyncRelayCommand::ExecuteAsync(QVariant parameter)
{
    if (!CanExecute(parameter))
        co_return;
    // The command may be destroyed while its work is suspended (its view closed): the guard
    // tells whether `this` may still be touched when the work ends.
    QPointer<AsyncRelayCommand> self(this);
    SetRunning(true);
    try {
        co_await execute_(parameter);
    } catch (...) {
        ApplicationErrorSink::ReportCurrentException();
    }
    if (self)
        SetRunning(false);
}

void AsyncRelayCommand::SetRunning(bool running)
{
    if (running_ == running)
        return;
    running_ = running;
    emit IsRunningChanged();
    emit CanExecuteChanged();
}

}  // namespace orbalt
