#pragma once

// How to use
// ----------
// A command whose work is awaited: a flow with a dialog in the middle ("ask, then replace";
// "ask, then save, then close") is one C++20 coroutine returning QCoro::Task<>, and the
// command runs it:
//
//     QCoro::Task<> PresetsViewModel::ExecuteReplacePresetCmd(QVariant parameter)   // by value!
//     {
//         auto response = co_await dialogs_->ShowYesNoDialogAsync(
//             "Confirmation Required", "Replace the preset?");   // the UI stays free meanwhile
//         if (response != MessageDialogResponse::Yes)
//             co_return;
//         co_await presets_->SaveAsync();                       // a file write, also awaited
//     }
//
//     replaceCmd_ = new AsyncRelayCommand(
//         [this](const QVariant& parameter) { return ExecuteReplacePresetCmd(parameter); },
//         [this](const QVariant&) { return !IsLocked(); },
//         this);
//
// Rules for the coroutines:
// - take parameters BY VALUE (a reference would dangle once the caller returns at the first
//   co_await); capture nothing in a coroutine lambda: let the lambda call a member coroutine;
// - never write a lambda inside a co_await expression (`co_await Run([x] {...})`): GCC 12
//   destroys such a lambda twice. Name it first: `auto work = [x] {...}; co_await Run(work);`;
// - a coroutine starts at once and runs until its first co_await; the rest runs later from the
//   event loop, on the UI thread when it was started there.
//
// While its work runs the command is "running": IsRunning is true, CanExecute is false and
// Execute is ignored, so the work is never re-entered (a double click starts it once). An error
// escaping the work goes to ApplicationErrorSink. ExecuteAsync runs the command and completes
// when the work has ended; tests await it with QCoro::waitFor.

#include <functional>
#include <type_traits>
#include <utility>

#include <QCoro/QCoroTask>

#include "services/Mvvm/ICommand.h"
#include "services/Mvvm/RelayCommand.h"

namespace orbalt {

namespace detail {

template <typename Function>
concept AsyncCommandFunction = std::is_invocable_r_v<QCoro::Task<>, std::decay_t<Function>&, const QVariant&> ||
                               std::is_invocable_r_v<QCoro::Task<>, std::decay_t<Function>&>;

}  // namespace detail

class AsyncRelayCommand final : public ICommand {
    Q_OBJECT
    Q_PROPERTY(bool IsRunning READ IsRunning NOTIFY IsRunningChanged)

public:
    using ExecuteFunction = std::function<QCoro::Task<>(const QVariant&)>;
    using CanExecuteFunction = std::function<bool(const QVariant&)>;

    template <detail::AsyncCommandFunction Execute>
    explicit AsyncRelayCommand(Execute&& execute, QObject* parent = nullptr)
        : AsyncRelayCommand(detail::AdaptCommandFunction<QCoro::Task<>>(std::forward<Execute>(execute)),
                            CanExecuteFunction{}, parent, 0)
    {
    }

    template <detail::AsyncCommandFunction Execute, detail::CommandFunction CanExecute>
    AsyncRelayCommand(Execute&& execute, CanExecute&& canExecute, QObject* parent = nullptr)
        : AsyncRelayCommand(detail::AdaptCommandFunction<QCoro::Task<>>(std::forward<Execute>(execute)),
                            detail::AdaptCommandFunction<bool>(std::forward<CanExecute>(canExecute)), parent, 0)
    {
    }

    // False while the work runs, else the can-execute function's answer.
    bool CanExecute(const QVariant& parameter) const override;

    // Starts the work when the command can execute; returns at the work's first suspension.
    void Execute(const QVariant& parameter) override;

    // As Execute; the task completes when the work has ended (at once when it did not start).
    // It never fails: an error of the work has gone to ApplicationErrorSink.
    QCoro::Task<> ExecuteAsync(QVariant parameter);

    bool IsRunning() const { return running_; }

signals:
    void IsRunningChanged();

private:
    AsyncRelayCommand(ExecuteFunction execute, CanExecuteFunction canExecute, QObject* parent, int);

    void SetRunning(bool running);

    ExecuteFunction execute_;
    CanExecuteFunction canExecute_;
    bool running_ = false;
};

}  // namespace orbalt
