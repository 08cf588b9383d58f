#pragma once

// How to use
// ----------
// A command over two functions of the view model that owns it:
//
//     deleteCmd_ = new RelayCommand(
//         [this](const QVariant& selection) { ExecuteDeleteItemCmd(selection); },
//         [this](const QVariant& selection) { return CanExecuteDeleteItemCmd(selection); },
//         this);
//
// Either function may also take no parameter. Without a can-execute function the command can
// always execute. Execute does nothing when CanExecute is false. An error thrown by the execute
// function does not escape into the event loop: it goes to ApplicationErrorSink. Call
// NotifyCanExecuteChanged whenever the state the can-execute test reads has changed.

#include <functional>
#include <type_traits>
#include <utility>

#include "services/Mvvm/ICommand.h"

namespace orbalt {

namespace detail {

// Accepts a function of the parameter or of nothing.
template <typename Result, typename Function>
std::function<Result(const QVariant&)> AdaptCommandFunction(Function&& function)
{
    using Decayed = std::decay_t<Function>;
    if constexpr (std::is_invocable_v<Decayed&, const QVariant&>) {
        return std::function<Result(const QVariant&)>(std::forward<Function>(function));
    } else {
        static_assert(std::is_invocable_v<Decayed&>, "a command function takes the parameter or nothing");
        return [function = Decayed(std::forward<Function>(function))](const QVariant&) mutable -> Result {
            return function();
        };
    }
}

template <typename Function>
concept CommandFunction = std::is_invocable_v<std::decay_t<Function>&, const QVariant&> ||
                          std::is_invocable_v<std::decay_t<Function>&>;

}  // namespace detail

class RelayCommand final : public ICommand {
    Q_OBJECT

public:
    using ExecuteFunction = std::function<void(const QVariant&)>;
    using CanExecuteFunction = std::function<bool(const QVariant&)>;

    template <detail::CommandFunction Execute>
    explicit RelayCommand(Execute&& execute, QObject* parent = nullptr)
        : RelayCommand(detail::AdaptCommandFunction<void>(std::forward<Execute>(execute)), CanExecuteFunction{},
                       parent, 0)
    {
    }

    template <detail::CommandFunction Execute, detail::CommandFunction CanExecute>
    RelayCommand(Execute&& execute, CanExecute&& canExecute, QObject* parent = nullptr)
        : RelayCommand(detail::AdaptCommandFunction<void>(std::forward<Execute>(execute)),
                       detail::AdaptCommandFunction<bool>(std::forward<CanExecute>(canExecute)), parent, 0)
    {
    }

    bool CanExecute(const QVariant& parameter) const override;
    void Execute(const QVariant& parameter) override;

private:
    RelayCommand(ExecuteFunction execute, CanExecuteFunction canExecute, QObject* parent, int);

    ExecuteFunction execute_;
    CanExecuteFunction canExecute_;
};

}  // namespace orbalt
