/*
 * Runs a command's function behind its own can-execute test.
 */
#include "services/Mvvm/RelayCommand.h"

#include "base/Errors.h"
#include "services/Mvvm/ApplicationErrorSink.h"

namespace orbalt {

RelayCommand::RelayCommand(ExecuteFunction execute, CanExecuteFunction canExecute, QObject* parent, int)
    : ICommand(parent), execute_(std::move(execute)), canExecute_(std::move(canExecute))
{
    // Tests the member, since the parameter has been moved from; an empty function would otherwise
    // throw only when executed.
    if (!execute_)
        throw ArgumentNullError("Value cannot be null. (Parameter 'execute')", "execute");
}

bool RelayCommand::CanExecute(const QVariant& parameter) const
{
    return !canExecute_ || canExecute_(parameter);
}

void RelayCommand::Execute(const QVariant& parameter)
{
    // The can-execute test lies inside the try too, so its error is also reported here, while a
    // direct CanExecute call lets it through.
    try {
        if (!CanExecute(parameter))
            return;
        execute_(parameter);
    } catch (...) {
        ApplicationErrorSink::ReportCurrentException();
    }
}

}  // namespace orbalt
