#pragma once

#include <functional>

#include <QPointer>
#include <QVariant>

#include "services/Mvvm/ICommand.h"

namespace orbalt {

// A command as a control runs it: a can-execute test and an action, each taking the
// control's parameter. A form binds a view model's command with From(command); an empty
// one leaves the menu item or key that would run it inert.
struct ControlCommand {
    std::function<bool(const QVariant&)> CanExecute;
    std::function<void(const QVariant&)> Execute;

    // The view model's command (not owned; a command that is gone runs no more).
    static ControlCommand From(ICommand* command)
    {
        if (command == nullptr)
            return {};
        QPointer<ICommand> guarded(command);
        return {[guarded](const QVariant& parameter) { return guarded != nullptr && guarded->CanExecute(parameter); },
                [guarded](const QVariant& parameter) {
                    if (guarded != nullptr)
                        guarded->Execute(parameter);
                }};
    }

    bool IsSet() const { return static_cast<bool>(Execute); }

    // Whether the command would run now with the parameter (an unset command never runs).
    bool CanRun(const QVariant& parameter = {}) const
    {
        return IsSet() && (!CanExecute || CanExecute(parameter));
    }

    // Runs the command when it can; answers whether it ran.
    bool TryExecute(const QVariant& parameter = {}) const
    {
        if (!CanRun(parameter))
            return false;
        Execute(parameter);
        return true;
    }
};

}  // namespace orbalt
