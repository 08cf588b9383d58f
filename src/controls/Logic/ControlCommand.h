#pragma once

#include <functional>

#include <QVariant>

namespace orbalt {

// A command as a control runs it: a can-execute test and an action, each taking the
// control's parameter. A form builds one from its view model's command; an empty one
// leaves the menu item or key that would run it inert.
struct ControlCommand {
    std::function<bool(const QVariant&)> CanExecute;
    std::function<void(const QVariant&)> Execute;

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
